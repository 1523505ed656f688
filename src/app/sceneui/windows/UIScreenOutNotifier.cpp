/*
 * Runs one routine that slides the panel in, shows messages and slides it out. Notify puts its
 * message in a slot with room for one, and ShowMessages looks there each frame.
 */
#include "app/sceneui/windows/UIScreenOutNotifier.h"

#include "engine/core/Clock.h"

namespace Velk {

VELK_REGISTER(UIScreenOutNotifier) {
    VELK_FIELDS(m_NotifierText, m_DestinationPos, m_OpeningDuration, m_CloseAnimStartWaitTime);
    VELK_METHODS(Notify);
}

void UIScreenOutNotifier::Notify(std::string message) {
    m_NotifyingMessage = std::move(message);
    // The running routine will still read the slot, so a new message only replaces one not yet
    // shown.
    if (m_IsOpend && m_Display.IsRunning())
        return;
    m_Display.Stop();
    m_Display = StartRoutine(Display());
}

Routine UIScreenOutNotifier::Display() {
    m_IsOpend = true;
    co_await Slide(m_InitialPos, m_DestinationPos);
    co_await ShowMessages();
    // Cleared before the slide out, so that a message arriving during it starts a new display
    // instead of waiting in a slot that is no longer read.
    m_IsOpend = false;
    co_await Slide(m_DestinationPos, m_InitialPos);
}

Routine UIScreenOutNotifier::ShowMessages() {
    double lastUpdate = Clock::RealTime();
    // Each message restarts the wait: with a wait of 3 seconds, messages at 0 and 2 keep the panel
    // until 5.
    while (m_NotifyingMessage || Clock::RealTime() - lastUpdate < m_CloseAnimStartWaitTime) {
        if (m_NotifyingMessage) {
            m_NotifierText->SetText(*std::exchange(m_NotifyingMessage, std::nullopt));
            lastUpdate = Clock::RealTime();
        }
        co_await NextFrame();
    }
}

Routine UIScreenOutNotifier::Slide(Vector2 from, Vector2 to) {
    const double start = Clock::RealTime();
    // A duration of 0 skips the loop, and with it the division.
    for (double elapsed = 0; elapsed < m_OpeningDuration; elapsed = Clock::RealTime() - start) {
        const auto progress = static_cast<float>(elapsed / m_OpeningDuration);
        GetRectTransform()->SetAnchoredPosition(Vector2::Lerp(from, to, progress));
        co_await NextFrame();
    }
    // The loop ends without reaching a progress of 1, so the end position is set here.
    GetRectTransform()->SetAnchoredPosition(to);
}

} // namespace Velk
