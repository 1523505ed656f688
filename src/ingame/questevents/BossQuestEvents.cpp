#include "ingame/questevents/BossQuestEvents.h"

#include "combat/boss/BossBattleController.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"

namespace Velk {

namespace {

Ptr<BossBattleController> BossBattles() {
    return InGameManager::IsValid() && InGameManager::I()->Situation() ? InGameManager::I()->Situation()->BossBattle()
                                                                       : nullptr;
}

} // namespace

void WaitBattleBossStartQuestEvent::OnEnter() {
    if (const Ptr<BossBattleController> battles = BossBattles()) {
        battles->onStartBossBattle.Add(this, &WaitBattleBossStartQuestEvent::OnCompleteBossEffect);
        m_IsOnCompleteBossEffect = true;
    }
}

void WaitBattleBossStartQuestEvent::OnCompleteBossEffect(const BossBattleSituation* /*situation*/) {
    if (const Ptr<BossBattleController> battles = BossBattles())
        battles->onStartBossBattle.Remove(this, &WaitBattleBossStartQuestEvent::OnCompleteBossEffect);
    m_IsOnCompleteBossEffect = false;
    CompleteEvent();
}

void WaitBattleBossStartQuestEvent::OnExit() {
    if (std::exchange(m_IsOnCompleteBossEffect, false))
        if (const Ptr<BossBattleController> battles = BossBattles())
            battles->onStartBossBattle.Remove(this, &WaitBattleBossStartQuestEvent::OnCompleteBossEffect);
}

} // namespace Velk
