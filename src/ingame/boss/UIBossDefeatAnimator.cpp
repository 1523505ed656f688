/*
 * Plays one banner's animation and effect together and leaves the sound to a routine that first
 * waits `SOUND_DELAY`, so Play returns before the sound starts. A missing controller drops only
 * its own part.
 */
#include "ingame/boss/UIBossDefeatAnimator.h"

#include "app/animation/SimpleAnimationController.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIBossDefeatAnimator) {
    VELK_FIELDS(m_AnimationController, m_EffectController);
}

void UIBossDefeatAnimator::Play() {
    if (m_AnimationController)
        m_AnimationController->Play(BOSS_DEFEAT_ANIMATION);
    if (m_EffectController)
        m_EffectController->Play();
    StartRoutine(PlaySound());
}

Routine UIBossDefeatAnimator::PlaySound() {
    co_await WaitSeconds(SOUND_DELAY);
    SoundManager::PlaySE(SE_ID::BOSS_DEFEAT, 1, 1, false, nullptr, SoundDef::TYPE::SystemSE);
}

} // namespace Velk
