/*
 * Turns the end of a drag into one of four swipe callbacks, chosen by the longer axis of its
 * travel.
 */
#include "app/widgets/gestures/SwipeHandler.h"

namespace Velk {

VELK_REGISTER(SwipeHandler) {
    VELK_FIELDS(m_Threshold);
}

void SwipeHandler::OnEndDrag(PointerEvent& event) {
    const Vector2 travel = event.position - event.pressPosition;
    // Travel of (-120, 50) gives 120, which passes a threshold of 100 and calls onSwipeLeft(120).
    const float distance = std::max(std::abs(travel.x), std::abs(travel.y));
    if (distance < m_Threshold) {
        return;
    }
    if (std::abs(travel.x) > std::abs(travel.y)) {
        (travel.x < 0 ? onSwipeLeft : onSwipeRight)(distance);
    } else {
        (travel.y > 0 ? onSwipeUp : onSwipeDown)(distance);
    }
}

} // namespace Velk
