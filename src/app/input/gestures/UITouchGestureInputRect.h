#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/StoredEvent.h"

namespace Velk {

/// Turns a drag over a rectangle into a live offset, and its release into a swipe or a cancel.
class UITouchGestureInputRect : public UIComponent,
                                public IBeginDragHandler,
                                public IDragHandler,
                                public IEndDragHandler {
public:
    enum class Direction {
        None = 0,
        Horizontal = 1,
        Vertical = 2
    };

    /// Within 30 degrees of an axis; None for the diagonals.
    static Direction GetDirection(Vector2 unitVector);
    void UpdateTarget(Vector2 offset) { m_OnUpdatePosition(offset); }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    StoredEvent<Vector2> m_OnUpdatePosition;
    /// With 1 for right or up, and -1 for left or down.
    StoredEvent<int> m_OnSwipeHorizontal;
    StoredEvent<int> m_OnSwipeVertical;
    StoredEvent<> m_OnCancel;

private:
    VELK_REFLECT(UITouchGestureInputRect);

    Handle<RectTransform> InputRect() const { return m_InputRect ? m_InputRect : GetRectTransform(); }
    bool Accepts(const PointerEvent& event) const;
    std::optional<Vector2> LocalPoint(const PointerEvent& event) const;

    /// A quicker swipe is judged by how far it would have got in this many seconds.
    float m_SwipeInputTime = 1;
    /// How much of the rectangle a swipe covers.
    float m_SwipeThreshouldRatio = 0.5f;
    Handle<RectTransform> m_InputRect;

    Vector2 m_PointerStartLocalCursor;
    double m_BeginTime = 0;
};

} // namespace Velk
