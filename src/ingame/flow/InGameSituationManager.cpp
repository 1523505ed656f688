/*
 * Keeps one on/off flag per in-game situation and tells listeners when a flag changes. Battle
 * events from the battle object and from the current character's battle module drive the Battle
 * flag. The manager also watches for mount monsters the player has not yet identified: encounters
 * are registered by monster id, newly created enemies that match are held back until first hit,
 * and being found by one starts the first-encounter situation. Removing a monster moves its id to
 * the identified set, which keeps later registrations from bringing it back. In multiplayer,
 * starting and stopping these monitors does nothing.
 */
#include "ingame/flow/InGameSituationManager.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/players/BattleModule.h"
#include "app/scenes/AppGameSceneManager.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/NormalBattleSituation.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapModel.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventClock.h"

namespace Velk {

VELK_REGISTER(InGameSituationManager) {}

InGameSituationManager::InGameSituationManager()
    : m_Battle(Make<NormalBattleSituation>()), m_BossBattleLogger(Make<BossBattleLogger>()) {
    m_Battle->OnBattleActive.Add(this, [this] { Activate(InGameSituation::Battle); });
    m_Battle->OnBattleInActive.Add(this, [this] { Deactivate(InGameSituation::Battle); });
    const Ptr<BossBattleController>& boss = m_Battle->Boss();
    // The logger is the owner of these three subscriptions, and it follows boss battles without
    // passing through the situation flags.
    boss->OnAddBoss.Add(m_BossBattleLogger, &BossBattleLogger::OnAddBoss);
    boss->OnActiveSomeOne.Add(m_BossBattleLogger, &BossBattleLogger::OnActiveBossBattle);
    boss->OnInActiveAll.Add(m_BossBattleLogger, &BossBattleLogger::OnInActiveBossBattle);
    m_Battle->OnFindFromEnemy.Add(this, &InGameSituationManager::OnFindFromEnemy);
    m_Battle->SetActive(false);
    // The battle gets this manager as its situation condition, the same view that
    // AddOnUpdateCondition gives its listeners.
    m_Battle->SetSituationCondition(this);
}

InGameSituationManager::~InGameSituationManager() = default;

const Ptr<BossBattleController>& InGameSituationManager::BossBattle() const {
    return m_Battle->Boss();
}

bool InGameSituationManager::IsActive(InGameSituation situation) const {
    return m_ActiveSituations.at(static_cast<std::size_t>(situation));
}

// Setting a flag to the value it already has ends early, so switching Pause on twice notifies
// listeners once.
void InGameSituationManager::SetActive(InGameSituation situation, bool active) {
    bool& flag = m_ActiveSituations.at(static_cast<std::size_t>(situation));
    if (flag == active)
        return;
    // Stored before the callbacks run, so a listener that asks IsActive sees the new state. For
    // Battle, the battle listeners hear of it before the condition listeners.
    flag = active;
    if (situation == InGameSituation::Battle)
        onUpdateBattle(active);
    m_OnUpdateCondition(*this);
}

void InGameSituationManager::AddOnUpdateCondition(Action<const ISituationCondition&> callback) {
    m_OnUpdateCondition.Add(callback);
    // Called once straight away, so a new listener starts from the current state instead of
    // waiting for the next change.
    callback(*this);
}

void InGameSituationManager::RemoveOnUpdateCondition(const Action<const ISituationCondition&>& callback) {
    m_OnUpdateCondition.Remove(callback);
}

bool InGameSituationManager::IsMulti() const {
    return InGameManager::IsValid() && InGameModeExtensions::IsMulti(InGameManager::I()->Mode());
}

void InGameSituationManager::OnUpdateCurrentCharacter(const Handle<Character>& character) {
    // Undoes the subscriptions on the previous character's module before anything else, also when
    // the new character is null or has no battle module. Otherwise the old character could still
    // switch the Battle flag.
    std::exchange(unsetBattleEvent, {})();
    if (!character)
        return;
    const Ptr<BattleModule> battle = character->GetModule<BattleModule>();
    if (!battle)
        return;
    // These write the same flag as the battle object's events in the constructor. It is a plain
    // bool and not a count, so the latest event decides.
    battle->onBattleStart.Add(this, [this] { Activate(InGameSituation::Battle); });
    battle->onBattleEnd.Add(this, [this] { Deactivate(InGameSituation::Battle); });
    // The weak reference lets the module be destroyed with its character; there is then nothing
    // left to unsubscribe.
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
    // Null entries, ids already registered and ids already identified are skipped. With ids 7, 7
    // and 9, where 9 is identified, just the first 7 is stored and listeners are notified once for
    // the whole batch.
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
    // The subscription is made once however often this is called. If there is no enemy manager
    // yet, the flag stays false and a later call can still subscribe.
    if (!m_MonitoringFirstEncount && EnemyManager::IsValid()) {
        m_CreateEnemySubscription = EnemyManager::I()->onCreateEnemy.Subscribe(
            this, [this](const Handle<Character>& target) { OnCreateEnemy(target); });
        m_MonitoringFirstEncount = true;
    }
}

// Ends the watching but keeps both id collections, so the monsters stay registered;
// ClearMonitoringMonsterDict empties those.
void InGameSituationManager::StopMonitorUndentifiedMountMonsterEnemy() {
    if (IsMulti())
        return;
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(Event::StopFirstEncountMountMonster);
    if (m_MonitoringFirstEncount) {
        m_CreateEnemySubscription.Dispose();
        m_MonitoringFirstEncount = false;
    }
    // The enemies of the map are released with it: their waits for a first hit go too.
    m_FirstDamageSubscriptions.clear();
}

// Switches off the controller of a newly created enemy that is still unidentified, and subscribes
// to its damage event to wait for the first hit.
void InGameSituationManager::OnCreateEnemy(const Handle<Character>& target) {
    if (!target)
        return;
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*target);
    if (!parameter || !parameter->EnemyUnitModel || !parameter->EnemyUnitModel->Enemy() ||
        !IsMonitoringUnidentifiedMonster(parameter, nullptr))
        return;
    const Handle<EnemyController> controller = target->GetSceneObject()->GetComponent<EnemyController>();
    if (controller)
        controller->SetEnabled(false);
    const int32_t uniqueId = target->UniqueId();
    // Keyed by the character's unique id, so each enemy waits for its own first hit, even when
    // several share a monster id.
    m_FirstDamageSubscriptions[uniqueId] = target->onDamage.Subscribe(
        this, [this, uniqueId, controller, weakParameter = Weak<EnemyParameter>(parameter)](const HitProcessInfo&) {
            // Erasing disposes this very subscription; the running delivery goes on over its snapshot.
            m_FirstDamageSubscriptions.erase(uniqueId);
            if (controller && IsMonitoringUnidentifiedMonster(weakParameter.Pin(), nullptr))
                controller->SetEnabled(true);
        });
}

void InGameSituationManager::OnFindFromEnemy(const Handle<Character>& target) {
    if (!target)
        return;
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*target);
    // A first encounter already running blocks another, so being found by a second unidentified
    // monster does not restart the situation. The same holds while the player is in
    // AnnihilationPlayer.
    if (!parameter || !IsMonitoringUnidentifiedMonster(parameter, nullptr) ||
        IsActive(InGameSituation::FirstEncountMountMonster) || IsActive(InGameSituation::AnnihilationPlayer))
        return;
    // In a dungeon, a boss starts the encounter only while a wave boss battle is active. Outside
    // dungeons, or when no map model is available, this check lets it through.
    if (parameter->IsBoss && MapManager::IsValid() && MapManager::I()->MapModel() &&
        MapManager::I()->MapModel()->IsDungeon() && !BossBattle()->IsWaveBossBattlActive())
        return;
    const Ptr<EnemyModel> enemy = parameter->EnemyUnitModel ? parameter->EnemyUnitModel->Enemy() : nullptr;
    // Registered monster ids are matched against the enemy's OriginalMonsterId, as in
    // IsMonitoringUnidentifiedMonster.
    const auto found =
        enemy ? m_UnidentifiedMountMonsterIds.find(enemy->OriginalMonsterId) : m_UnidentifiedMountMonsterIds.end();
    if (found == m_UnidentifiedMountMonsterIds.end())
        return;
    // The pointer is copied out of the map first, so the encounter stays valid for the event below
    // even if a listener removes its entry during the activation.
    const Ptr<NewMountMonsterEncounterModel> encounter = found->second;
    Activate(InGameSituation::FirstEncountMountMonster);
    onStartFirstEncountMountMonsterSituation(encounter, target);
}

// Forgetting the identified ids as well lets StartMonitorUndentifiedMountMonsterEnemy register the
// same monsters again.
void InGameSituationManager::ClearMonitoringMonsterDict() {
    m_IdentifiedMountMonsterIds.clear();
    m_UnidentifiedMountMonsterIds.clear();
}

void InGameSituationManager::StartMonitorRankedEnemy() {
    if (IsMulti())
        return;
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(Event::StartMonitorEnemySizeEncount);
    // The flag guards just the battle's monitor, which is started once; the scene event above goes
    // out on each call. StopMonitorRankedEnemy mirrors this.
    if (!m_MonitoringdRankedEnemy) {
        m_Battle->StartMonitorRankedEncount();
        m_MonitoringdRankedEnemy = true;
    }
}

void InGameSituationManager::StopMonitorRankedEnemy() {
    if (IsMulti())
        return;
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(Event::StopMonitorEnemySizeEncount);
    if (m_MonitoringdRankedEnemy) {
        m_Battle->StopMonitorRankedEncount();
        m_MonitoringdRankedEnemy = false;
    }
}

bool InGameSituationManager::IsMonitoringUnidentifiedMonster(int32_t monsterId) const {
    return m_UnidentifiedMountMonsterIds.contains(monsterId);
}

// When a parameter is given, its own unit model replaces the one passed in. Enemies with a summon
// master do not count, even if their monster id is registered. With neither argument the answer is
// false.
bool InGameSituationManager::IsMonitoringUnidentifiedMonster(const Ptr<EnemyParameter>& enemyParameter,
                                                             const Ptr<EnemyUnitModel>& enemyUnitModel) const {
    Ptr<EnemyUnitModel> unit = enemyUnitModel;
    if (enemyParameter) {
        if (enemyParameter->PopState && enemyParameter->PopState->SummonMaster())
            return false;
        unit = enemyParameter->EnemyUnitModel;
    }
    const Ptr<EnemyModel> enemy = unit ? unit->Enemy() : nullptr;
    return enemy && m_UnidentifiedMountMonsterIds.contains(enemy->OriginalMonsterId);
}

bool InGameSituationManager::TryGetMonitoringUndentifiedMountmonsterId(int32_t monsterId,
                                                                       int64_t& mountMonsterId) const {
    const auto found = m_UnidentifiedMountMonsterIds.find(monsterId);
    if (found == m_UnidentifiedMountMonsterIds.end() || !found->second) {
        // On failure the output is set to -1, so the caller's earlier value does not survive.
        mountMonsterId = -1;
        return false;
    }
    mountMonsterId = found->second->MountMonsterId;
    return true;
}

bool InGameSituationManager::RemoveMonitoringUnidentifiedMonster(int32_t monsterId) {
    const bool removed = m_UnidentifiedMountMonsterIds.erase(monsterId) > 0;
    // Recorded even if the id was not being monitored, so a later registration skips it. Removing
    // id 7 twice in a row returns true, then false, and only the first call notifies listeners.
    m_IdentifiedMountMonsterIds.insert(monsterId);
    if (removed)
        m_OnUpdateCondition(*this);
    return removed;
}

void InGameSituationManager::Update() {
    // The battle does not advance while AnnihilationPlayer is active.
    if (!IsActive(InGameSituation::AnnihilationPlayer))
        m_Battle->Update();
}

// Resets the battle before switching off the other situations. Battle is not in the list, as it is
// left to ResetBattleSituation.
void InGameSituationManager::ResetSituation() {
    ResetBattleSituation();
    for (const InGameSituation situation :
         {InGameSituation::AnnihilationPlayer, InGameSituation::RankedEnemyEncount,
          InGameSituation::FirstEncountMountMonster, InGameSituation::Pause, InGameSituation::QuestComplete,
          InGameSituation::QuestResult, InGameSituation::MergeDirection})
        Deactivate(situation);
}

void InGameSituationManager::ResetBattleSituation() {
    m_Battle->Boss()->ResetAllBattle();
    m_Battle->ResetMonitor();
}

void InGameSituationManager::OnQuestRetire() {
    // Closes the logger's record of a boss battle on retiring; flags and monitors are not touched
    // here.
    m_BossBattleLogger->ForceFinishBattle();
}

} // namespace Velk
