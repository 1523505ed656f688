#include "ingame/flow/InGameSituationManager.h"

namespace Velk {

VELK_REGISTER(InGameSituationManager) {}

bool InGameSituationManager::IsActive(InGameSituation situation) const {
    return m_ActiveSituations.at(static_cast<std::size_t>(situation));
}

void InGameSituationManager::SetActive(InGameSituation situation, bool active) {
    bool& flag = m_ActiveSituations.at(static_cast<std::size_t>(situation));
    if (flag == active)
        return;
    flag = active;
    if (situation == InGameSituation::Battle)
        onUpdateBattle(active);
    m_OnUpdateCondition(*this);
}

void InGameSituationManager::AddOnUpdateCondition(Action<const ISituationCondition&> callback) {
    m_OnUpdateCondition.Add(callback);
    callback(*this);
}

void InGameSituationManager::RemoveOnUpdateCondition(const Action<const ISituationCondition&>& callback) {
    m_OnUpdateCondition.Remove(callback);
}

void InGameSituationManager::Update() {
    VELK_PENDING("InGameSituationManager::Update");
}

void InGameSituationManager::ResetSituation() {
    ResetBattleSituation();
    for (const InGameSituation situation :
         {InGameSituation::AnnihilationPlayer, InGameSituation::RankedEnemyEncount,
          InGameSituation::FirstEncountMountMonster, InGameSituation::Pause, InGameSituation::QuestComplete,
          InGameSituation::QuestResult, InGameSituation::MergeDirection})
        Deactivate(situation);
}

void InGameSituationManager::ResetBattleSituation() {
    VELK_PENDING("InGameSituationManager::ResetBattleSituation");
}

void InGameSituationManager::OnQuestRetire() {
    VELK_PENDING("InGameSituationManager::OnQuestRetire");
}

} // namespace Velk
