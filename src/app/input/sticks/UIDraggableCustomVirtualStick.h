#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace Velk {

/// A stick that is dragged to its place. It and its two areas have the same parent and anchors.
class UIDraggableCustomVirtualStick : public UIComponent,
                                      public IPointerDownHandler,
                                      public IDragHandler,
                                      public IPointerUpHandler {
public:
    using OnUpdateRectEvent = Action<Handle<RectTransform>>;
    static constexpr Vector2 CENTER_PIVOT{0.5f, 0.5f};
    static constexpr Vector2 NORMAL_SCALE{1, 1};

    // Each reports the change. With `clamp` it keeps the stick inside its areas.
    void SetPosition(Vector2 position, bool clamp);
    void SetScale(float scale, bool clamp) { SetScale(scale, scale, clamp); }
    void SetScale(float x, float y, bool clamp);

    Vector2 GetOptimizePosition(Vector2 position) const {
        return OptimizedInRectMovableArea(OptimizedInDraggableArea(position));
    }
    /// Keeps the centre inside the one area, and the whole stick inside the other.
    Vector2 OptimizedInDraggableArea(Vector2 position) const;
    Vector2 OptimizedInRectMovableArea(Vector2 position) const;
    /// The nearest position at which the mover is inside the area. A mover that is too large keeps left and low.
    static Vector2 OptimizeFitArea(const RectTransform& area, Vector2 moverSize, Vector2 pivot, Vector2 scale,
                                   Vector2 position);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& /*event*/) override { OnChangeTransformEvent(Stick()); }

    OnUpdateRectEvent OnChangeTransformEvent;

private:
    VELK_REFLECT(UIDraggableCustomVirtualStick);
    Handle<RectTransform> Stick() const { return m_Rect ? m_Rect : GetRectTransform(); }

    Handle<RectTransform> m_RectLimitedArea;
    Handle<RectTransform> m_DraggableLimitedArea;
    Handle<RectTransform> m_Rect;

    /// Where the stick would be with no limits, so that it waits at an edge for the finger to come back.
    Vector2 m_CurrentPosition;
};

} // namespace Velk
