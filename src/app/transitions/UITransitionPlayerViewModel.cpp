/*
 * Turns show and hide requests into m_Event notifications and keeps one callback until Complete
 * reports the end.
 */
#include "app/transitions/UITransitionPlayerViewModel.h"

namespace Velk {

VELK_REGISTER(UITransitionPlayerViewModel) {}

void UITransitionPlayerViewModel::Show(const Action<>& onCompleted) {
    Request(UITransitionPlayerBinderEvent::Show, m_IsPlayingShow, onCompleted);
}

void UITransitionPlayerViewModel::Hide(const Action<>& onCompleted) {
    Request(UITransitionPlayerBinderEvent::Hide, m_IsPlayingHide, onCompleted);
}

void UITransitionPlayerViewModel::Request(UITransitionPlayerBinderEvent event, bool& isPlaying,
                                          const Action<>& onCompleted) {
    // The flag is set before Notify, so a play that completes inside the notification can clear it
    // again.
    if (std::exchange(isPlaying, true)) {
        return;
    }
    m_OnCompleted = onCompleted;
    // Stored silently and then announced explicitly, so a Show after a finished Show is sent
    // although the value is the same.
    m_Event.SetValueWithoutEvent(event);
    m_Event.Notify();
}

// The state is cleared first, so that the callback can make the next request.
void UITransitionPlayerViewModel::Complete() {
    m_IsPlayingShow = false;
    m_IsPlayingHide = false;
    std::exchange(m_OnCompleted, {})();
}

} // namespace Velk
