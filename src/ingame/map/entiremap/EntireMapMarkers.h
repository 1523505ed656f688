#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Shadow;
}

namespace Velk {

class EntireMapWindow;
class UIEntireMap;

/// A pulsing marker on an entire map that keeps its size on screen whatever the zoom.
class UIEntireMapFocusIcon : public UIComponent {
public:
    static constexpr float SPEED = 5;
    static constexpr float AMPLITUDE = 10;
    static constexpr float DEFAULT_SIZE = 50;

    void SetPosition(Vector2 position);
    void SetActive(bool active);
    void UpdateIconScale();

private:
    VELK_REFLECT(UIEntireMapFocusIcon);
    void WhenCreated() override;
    void WhenEnabled() override { UpdateIconScale(); }
    void UpdateStep() override { UpdateIconScale(); }

    Handle<RectTransform> m_RectTransform;
    /// The window's content, whose zoom the marker counters.
    Handle<Transform> m_ScaleTransform;
    float m_TotalTime = 0;
};

/// Moves a focus marker on an entire map, and the view with it, for a screen that binds a position to it.
class UIEntireMapFocusController : public UIComponent {
public:
    void SetFocusPosition(Vector2 drawPos);
    /// A bound position moves the focus.
    void Set(Vector2 drawPos) { SetFocusPosition(drawPos); }
    void SetActive(bool active);

private:
    VELK_REFLECT(UIEntireMapFocusController);

    Handle<EntireMapWindow> m_Window;
    Handle<UIEntireMapFocusIcon> m_FocusIcon;
    bool m_IconActivate = true;
};

/// A cursor that the player drags over an entire map and taps to decide.
class EntireMapUserMarkerCursor : public UIComponent,
                                  public IDragHandler,
                                  public IEndDragHandler,
                                  public IPointerClickHandler {
public:
    static constexpr float START_RATE = 0.62f;
    static constexpr float END_RATE = 0.99f;
    static constexpr float EASE_RATE = 0.6f;

    void Initialize();
    void SetPosition(Vector3 windowPos);
    void AnimPosition(Vector3 start, Vector3 end, Action<> callback);

    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override {}
    void OnPointerClick(PointerEvent& event) override;

    bool IsAnimating() const { return m_IsAnimating; }
    Action<> OnDecide;

private:
    VELK_REFLECT(EntireMapUserMarkerCursor);
    Routine Animate(Vector3 start, Vector3 end, Action<> callback);

    Handle<UIEntireMap> m_Dialog;
    Handle<EntireMapWindow> m_Window;
    Handle<RectTransform> m_CacheTrans;
    bool m_IsAnimating = false;
};

/// Bobs a marker cursor above its shadow.
class EntireMapMarkerCursorAnimator : public UIComponent {
public:
    static constexpr float CURSOR_HEIGHT = 25;
    static constexpr float ANIM_HEIGHT = 5;
    static constexpr float ANIM_SPEED = 2;

private:
    VELK_REFLECT(EntireMapMarkerCursorAnimator);
    void WhenCreated() override;
    void UpdateStep() override;

    float m_Period = 0;
    Handle<RectTransform> m_Trans;
    Handle<Shadow> m_Shadow;
};

} // namespace Velk
