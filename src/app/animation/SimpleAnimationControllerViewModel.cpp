/*
 * Turns play requests into changes of a bound entry name and keeps the callback until the
 * completion event comes back or Stop() drops it.
 */
#include "app/animation/SimpleAnimationControllerViewModel.h"

namespace Velk {

VELK_REGISTER(SimpleAnimationControllerViewModel) {}

void SimpleAnimationControllerViewModel::Play(const std::string& entryName, const Action<>& onCompleted) {
    if (m_IsPlaying && entryName == m_EntryName.Get()) {
        return;
    }
    // Set silently because PlaySameName() notifies, so the view hears of each request once, even
    // if the name is unchanged.
    m_EntryName.SetValueWithoutEvent(entryName);
    PlaySameName(onCompleted);
}

void SimpleAnimationControllerViewModel::PlaySameName(const Action<>& onCompleted) {
    m_OnCompleted = onCompleted;
    m_IsPlaying = true;
    m_EntryName.Notify();
}

void SimpleAnimationControllerViewModel::Stop() {
    if (std::exchange(m_IsPlaying, false)) {
        m_OnCompleted = nullptr;
        m_EntryName.Set("");
    }
}

// The state is cleared first, so that the callback can make the next request.
void SimpleAnimationControllerViewModel::Complete() {
    m_IsPlaying = false;
    std::exchange(m_OnCompleted, {})();
}

} // namespace Velk
