/*
 * Measures a drag in the local space of the input rectangle. The begin handler stores the starting
 * point and time, each move reports its offset from that start, and the end handler sums up the
 * movement as a single swipe or cancel event. The later handlers rely on the start that the last
 * accepted begin stored.
 */
#include "app/input/gestures/UITouchGestureInputRect.h"

#include "engine/core/Clock.h"

namespace Velk {

VELK_REGISTER(UITouchGestureInputRect) {
    VELK_FIELDS(m_SwipeInputTime, m_SwipeThreshouldRatio, m_InputRect);
    VELK_STORED_EVENT(m_OnUpdatePosition);
    VELK_STORED_EVENT(m_OnSwipeHorizontal);
    VELK_STORED_EVENT(m_OnSwipeVertical);
    VELK_STORED_EVENT(m_OnCancel);
}

// Expects a vector of length 1, so that x is the cosine of the angle to the horizontal axis. For
// example, (0.6, 0.8) lies between the two limits and gives None, while (0.28, 0.96) gives
// Vertical.
UITouchGestureInputRect::Direction UITouchGestureInputRect::GetDirection(Vector2 unitVector) {
    constexpr float COS_30 = 0.8660254f;
    constexpr float COS_60 = 0.49999997f;
    if (std::abs(unitVector.x) > COS_30)
        return Direction::Horizontal;
    return std::abs(unitVector.x) < COS_60 ? Direction::Vertical : Direction::None;
}

bool UITouchGestureInputRect::Accepts(const PointerEvent& event) const {
    return event.button == PointerButton::Left && IsActiveAndEnabled();
}

std::optional<Vector2> UITouchGestureInputRect::LocalPoint(const PointerEvent& event) const {
    return InputRect()->ScreenToLocal(event.position, event.PressCamera());
}

void UITouchGestureInputRect::OnBeginDrag(PointerEvent& event) {
    if (!Accepts(event) || !InputRect()->GetSceneObject()->IsActiveInHierarchy())
        return;
    // A position that cannot be mapped into the rectangle counts as its local origin.
    m_PointerStartLocalCursor = LocalPoint(event).value_or(Vector2::Zero());
    m_BeginTime = Clock::Time();
}

void UITouchGestureInputRect::OnDrag(PointerEvent& event) {
    // Here a position that cannot be mapped sends no update at all, so listeners keep the last
    // offset.
    if (const std::optional<Vector2> point = Accepts(event) ? LocalPoint(event) : std::nullopt)
        UpdateTarget(*point - m_PointerStartLocalCursor);
}

void UITouchGestureInputRect::OnEndDrag(PointerEvent& event) {
    if (!Accepts(event) || !InputRect()->GetSceneObject()->IsActiveInHierarchy())
        return;
    const Vector2 moved = LocalPoint(event).value_or(Vector2::Zero()) - m_PointerStartLocalCursor;
    // The cap keeps a slow drag from being scaled down: past the input time, reach is simply the
    // distance moved.
    const float seconds = std::min(static_cast<float>(Clock::Time() - m_BeginTime), m_SwipeInputTime);
    const Direction direction = GetDirection(moved.Normalized());

    const int axis = direction == Direction::Horizontal ? 0 : 1;
    const float length = InputRect()->Size()[axis];
    // With an input time of 1, moving 100 units in 0.25 seconds gives a reach of 400. On a side of
    // 600 that is a ratio of about 0.67, enough for a swipe at the default 0.5.
    const float reach = moved[axis] / seconds * m_SwipeInputTime;
    // The length test comes before the division, so a rectangle with no size on this axis ends in
    // a cancel.
    if (direction != Direction::None && length != 0 && std::abs(reach / length) > m_SwipeThreshouldRatio)
        (axis == 0 ? m_OnSwipeHorizontal : m_OnSwipeVertical)(reach > 0 ? 1 : -1);
    else
        m_OnCancel();
}

} // namespace Velk
