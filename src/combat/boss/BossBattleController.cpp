#include "combat/boss/BossBattleController.h"

#include "combat/boss/BossBattleSituation.h"

namespace Velk {

void BossBattleController::OnUpdate() {
    for (std::size_t i = 0; i < m_ActiveBattle.size(); ++i) {
        const Ptr<BossBattleSituation> battle = m_ActiveBattle[i];
        battle->OnUpdate();
    }
}

void BossBattleController::ResetAllBattle() {
    const std::vector<Ptr<BossBattleSituation>> battles = m_ActiveBattle;
    for (const Ptr<BossBattleSituation>& battle : battles)
        battle->ResetAllBattle();
}

bool BossBattleController::IsWaveBossBattlActive() const {
    return std::ranges::any_of(m_ActiveBattle,
                               [](const Ptr<BossBattleSituation>& battle) { return battle->IsWaveBossBattle(); });
}

} // namespace Velk
