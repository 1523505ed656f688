/*
 * Takes queued effects one at a time: UpdateStep starts the next only after the current one's
 * release has cleared the flag.
 */
#include "app/utility/coordination/NotifierScheduleController.h"

namespace Velk {

VELK_REGISTER(NotifierScheduleController) {}

void NotifierScheduleController::UpdateStep() {
    if (m_IsShowingEffect || m_RewardEffectQueue.empty())
        return;
    onStartShowEffect();
    // Set before subscribing, so a release reported during AddOnRelease is not overwritten.
    m_IsShowingEffect = true;
    const Ptr<IReleaseNotifier> effect = std::move(m_RewardEffectQueue.front());
    m_RewardEffectQueue.pop_front();
    effect->AddOnRelease({this, &NotifierScheduleController::OnEffectReleased});
}

void NotifierScheduleController::OnEffectReleased() {
    m_IsShowingEffect = false;
    if (m_RewardEffectQueue.empty())
        onFinishedShowEffect();
}

} // namespace Velk
