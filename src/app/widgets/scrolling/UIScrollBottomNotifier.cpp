/*
 * Checks the scroll position after each frame and raises its event at the end of the content.
 */
#include "app/widgets/scrolling/UIScrollBottomNotifier.h"

#include "engine/ui/widgets/ScrollRect.h"

namespace Velk {

VELK_REGISTER(UIScrollBottomNotifier) {
    VELK_FIELDS(m_Tolerance);
}

VELK_REGISTER(ScrollBottomEventCommand) {}

void UIScrollBottomNotifier::AfterFrameStep() {
    if (m_Reached) {
        return;
    }
    const Handle<ScrollRect> scroll = GetComponent<ScrollRect>();
    if (!scroll || !scroll->Content()) {
        return;
    }
    const float contentHeight = scroll->Content()->Size().y;
    if (scroll->Content()->ChildCount() == 0 || contentHeight <= 0) {
        return; // nothing to read yet, or not laid out
    }
    // Content that fits cannot be scrolled, so its position is not consulted.
    const bool fits = contentHeight <= scroll->Viewport()->Size().y + 0.5f;
    if (fits || scroll->VerticalNormalizedPosition() <= m_Tolerance) {
        // Set before the event, so that a listener asking HasReachedBottom already gets true.
        m_Reached = true;
        onReachBottom();
    }
}

} // namespace Velk
