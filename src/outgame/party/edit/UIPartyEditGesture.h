#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/PointerEvent.h"

namespace Velk {

/// Turns a finger on a party slot into a click, a flick, or after a still half second a drag and its drop.
class UIPartyEditGesture final : public UIComponent,
                                 public IPointerDownHandler,
                                 public IPointerUpHandler,
                                 public IPointerExitHandler,
                                 public IBeginDragHandler,
                                 public IDragHandler,
                                 public IEndDragHandler {
public:
    VELK_MEMBER_ENUM(State, None = 0, Pressing = 1, Dragging = 2);

    /// Unscaled seconds of holding still that start a drag.
    static constexpr float LONG_TAP_SECONDS = 0.5f;

    /// The flick threshold between its low and its high length by the sensitivity, in the input's pixels.
    void UpdateFlickThresholdLength();
    void CancelLongTap();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& /*event*/) override {}
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    State CurrentState() const { return m_State; }
    float FlickThresholdLength() const { return m_ScaledFlickThresholdLength; }

    Action<const PointerEvent&> onPointerDown;
    Action<const PointerEvent&> onClick;
    Action<const PointerEvent&> onStartDrag;
    Action<const PointerEvent&> onDragging;
    Action<const PointerEvent&> onEndDrag;
    Action<Vector2> onFlick;

protected:
    void WhenCreated() override { UpdateFlickThresholdLength(); }

private:
    VELK_REFLECT(UIPartyEditGesture);

    void RestartLongTap();
    Routine LongTap();

    Vector2 m_DragStartThreshold{10, 10};
    float m_FlickThresholdLengthHigh = 8;
    float m_FlickThresholdLengthLow = 24;
    float m_FlickTime = 0.25f;
    float m_FlickConfig = 0.5f;

    State m_State = State::None;
    PointerEvent m_CurrentTapData;
    PointerEvent m_StartTapData;
    double m_PointerDownTime = 0;
    float m_ScaledFlickThresholdLength = 0;
    RoutineHandle m_LongTap;
};

} // namespace Velk
