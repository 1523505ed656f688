/*
 * On creation starts a routine that waits at least one frame, then switches the effect object on
 * once the transition player is missing or idle.
 */
#include "outgame/units/abilitychange/UIChangeAbilityBG.h"

#include "app/transitions/UITransitionPlayer.h"

namespace Velk {

VELK_REGISTER(UIChangeAbilityBG) {
    VELK_FIELDS(m_BgEffect, m_TransitionPlayer);
}

void UIChangeAbilityBG::WhenCreated() {
    StartRoutine(ActivateEffect());
}

Routine UIChangeAbilityBG::ActivateEffect() {
    do
        co_await NextFrame();
    while (m_TransitionPlayer && m_TransitionPlayer->IsPlaying());
    if (m_BgEffect)
        m_BgEffect->SetActive(true);
}

} // namespace Velk
