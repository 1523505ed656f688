#include "ingame/flow/InGameSituationManager.h"

#include "actors/character/Character.h"
#include "actors/players/BattleModule.h"
#include "app/scenes/AppGameSceneManager.h"
#include "combat/boss/BossBattleController.h"
#include "data/enemies/EnemyModel.h"
#include "ingame/flow/InGameManager.h"

namespace Velk {

VELK_REGISTER(InGameSituationManager) {}

InGameSituationManager::InGameSituationManager() : m_BossBattle(Make<BossBattleController>()) {}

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

bool InGameSituationManager::IsMulti() const {
    return InGameManager::IsValid() && InGameModeExtensions::IsMulti(InGameManager::I()->Mode());
}

void InGameSituationManager::OnUpdateCurrentCharacter(const Handle<Character>& character) {
    std::exchange(unsetBattleEvent, {})();
    if (!character)
        return;
    const Ptr<BattleModule> battle = character->GetModule<BattleModule>();
    if (!battle)
        return;
    battle->onBattleStart.Add(this, [this] { Activate(InGameSituation::Battle); });
    battle->onBattleEnd.Add(this, [this] { Deactivate(InGameSituation::Battle); });
    unsetBattleEvent = {this, [this, weak = Weak<BattleModule>(battle)] {
                            if (const Ptr<BattleModule> module = weak.Pin()) {
                                module->onBattleStart.RemoveAll(this);
                                module->onBattleEnd.RemoveAll(this);
                            }
                        }};
}

void InGameSituationManager::StartMonitorUndentifiedMountMonsterEnemy(
    const std::vector<Ptr<NewMountMonsterEncounterModel>>& encounters) {
    if (IsMulti())
        return;
    bool added = false;
    for (const Ptr<NewMountMonsterEncounterModel>& encounter : encounters) {
        if (!encounter || m_UnidentifiedMountMonsterIds.contains(encounter->MonsterId) ||
            m_IdentifiedMountMonsterIds.contains(encounter->MonsterId))
            continue;
        m_UnidentifiedMountMonsterIds.emplace(encounter->MonsterId, encounter);
        added = true;
    }
    if (added)
        m_OnUpdateCondition(*this);
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(Event::StartMonitorFirstEncountMonster);
    m_MonitoringFirstEncount = true;
}

void InGameSituationManager::StopMonitorUndentifiedMountMonsterEnemy() {
    if (IsMulti())
        return;
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(Event::StopFirstEncountMountMonster);
    m_MonitoringFirstEncount = false;
}

void InGameSituationManager::ClearMonitoringMonsterDict() {
    m_IdentifiedMountMonsterIds.clear();
    m_UnidentifiedMountMonsterIds.clear();
}

void InGameSituationManager::StartMonitorRankedEnemy() {
    if (IsMulti())
        return;
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(Event::StartMonitorEnemySizeEncount);
    m_MonitoringdRankedEnemy = true;
}

void InGameSituationManager::StopMonitorRankedEnemy() {
    if (IsMulti())
        return;
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(Event::StopMonitorEnemySizeEncount);
    m_MonitoringdRankedEnemy = false;
}

bool InGameSituationManager::IsMonitoringUnidentifiedMonster(int32_t monsterId) const {
    return m_UnidentifiedMountMonsterIds.contains(monsterId);
}

bool InGameSituationManager::RemoveMonitoringUnidentifiedMonster(int32_t monsterId) {
    const bool removed = m_UnidentifiedMountMonsterIds.erase(monsterId) > 0;
    m_IdentifiedMountMonsterIds.insert(monsterId);
    if (removed)
        m_OnUpdateCondition(*this);
    return removed;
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
