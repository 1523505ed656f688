#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

VELK_ENUM(TrackDirection, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3);

/// What a slider and a scroll bar share: a number that is set by dragging along a track. The track is the parent of the
/// part that moves, and fractions run from 0 to 1 in the control's direction.
class TrackControl : public Selectable, public IPotentialDragHandler, public IDragHandler {
public:
    float GetValue() const { return m_Value; }
    /// Brings the value into range. A change raises `onValueChanged`.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    TrackDirection Direction() const { return m_Direction; }
    void SetDirection(TrackDirection direction);
    const Handle<RectTransform>& HandleRect() const { return m_Handle; }
    void SetHandleRect(const Handle<RectTransform>& handle);

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void FieldsWritten() override;

    StoredEvent<float> onValueChanged;

protected:
    virtual float Constrain(float value) const = 0;
    virtual void ShowValue() = 0;
    /// The fraction of the track at which the value puts the handle's middle, and the other way round.
    virtual float HandleCenter() const = 0;
    virtual float ValueForHandleCenter(float fraction) const = 0;
    virtual Handle<RectTransform> Track() const;

    /// Anchors the part to that stretch of its track, and to the track's whole breadth.
    void Span(const Handle<RectTransform>& part, float from, float to) const;
    void WhenEnabled() override;

private:
    VELK_REFLECT(TrackControl);

    int Axis() const { return static_cast<int>(m_Direction) / 2; }
    float Oriented(float fraction) const;
    std::optional<float> FractionAt(const PointerEvent& event) const;

    float m_Value = 0;
    TrackDirection m_Direction = TrackDirection::LeftToRight;
    Handle<RectTransform> m_Handle;

    /// From the handle's middle to where it was grabbed.
    float m_GrabOffset = 0;
};

} // namespace Engine
