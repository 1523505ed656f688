/*
 * Holds a quest step until enough target enemies are defeated, and then, if asked, until the last
 * one's merge gimmick is gone. A group wait counts dead targets as they are released. A wait by
 * enemy ids that leads to quest completion counts emptied HP instead, then waits for both the boss
 * defeat scene and the release. Both routes meet in OnLastTargetRelease, which completes the event
 * or watches the merge. One routine handle serves hints, last defeat and merge in turn, and a flag
 * for each subscription lets OnExit remove just what is still attached.
 */
#include "ingame/questevents/WaitEnemyDefeatQuestEvent.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/InvincibleModule.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/scenes/AppGameSceneManager.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "ingame/boss/UIBossDefeatController.h"
#include "ingame/challenge/DungeonAnnihilationGimmick.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/DungeonContinueScene.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "ingame/quests/QuestTimers.h"

namespace Velk {

VELK_REGISTER(WaitEnemyDefeatQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::WaitEnemyDefeat, "敵撃破待ち", 501});
}
namespace {

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

constexpr int32_t PERCENT = 100;

Handle<EnemyManager> Enemies() {
    return EnemyManager::I();
}

// An event sent while there is no scene manager is dropped.
void DispatchToScenes(const Value& event, const Value& param = {}) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

} // namespace

void WaitEnemyDefeatQuestEvent::OnEnter() {
    m_DefeatTargetEnemyIds.clear();
    if (!IsByGroup() && Param->EnemyIds.empty())
        return;
    m_DefeatTargetEnemyIds.insert(Param->EnemyIds.begin(), Param->EnemyIds.end());
    const Ptr<GimmickController> gimmicks = MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
    // The room is looked up now and kept, so that CompleteEvent can open it.
    if (gimmicks && Param->AnnihilationGimmickId != 0) {
        if (const auto room =
                gimmicks->GetGimmickSetting(Param->AnnihilationGimmickId).As<DungeonAnnihilationGimmickSetting>())
            m_AnnihilationGimmick = room->GimmickObject();
    }
    // A wait whose successor completes the quest counts as a boss fight. BeginWait can also set
    // this for a group whose behavior is Boss.
    m_IsBoss = QuestEventManager::I()->GetNextQuestEventType(*this) == QuestEventType::QuestComplete;
    if (!EnemyManager::IsValid())
        return;
    // A group can be in three states on entering: present, so the wait begins; already
    // annihilated, so the step is done; or not yet appeared, so creation is awaited.
    if (IsByGroup()) {
        // The first id narrows the group to one kind of enemy; 0 takes the whole group.
        m_TargetEnemyId = Param->EnemyIds.empty() ? 0 : Param->EnemyIds.front();
        m_TargetEnemyList = Enemies()->GetGroupEnemyList(Param->GroupId, m_TargetEnemyId);
        if (!m_TargetEnemyList.empty()) {
            BeginWait();
        } else if (Enemies()->IsAnnihilateEnemyGroup(Param->GroupId)) {
            CompleteEvent();
        } else {
            Enemies()->onCreateEnemy.Add(this, &WaitEnemyDefeatQuestEvent::OnCreateEnemy);
            m_IsOnCreateEnemy = true;
        }
        return;
    }
    // Bosses named by id are counted when their HP runs out, not on release, because the defeat
    // scene has to play in between.
    if (m_IsBoss) {
        Enemies()->onHpEmptyEnemy.Add(this, &WaitEnemyDefeatQuestEvent::OnHpEmptyEnemy);
        m_IsOnHpEmptyEnemy = true;
    }
    BeginWait();
}

// Runs for each created enemy and keeps listening until the whole group stands. With four slots of
// which three are filled it returns, and a later creation checks again.
void WaitEnemyDefeatQuestEvent::OnCreateEnemy(const Handle<Character>& enemy) {
    const Ptr<EnemyParameter> parameter = enemy ? enemy->Parameter().As<EnemyParameter>() : nullptr;
    if (!parameter || !parameter->EnemyUnitModel || parameter->EnemyUnitModel->GroupNo != Param->GroupId)
        return;
    const auto& groups = Enemies()->EnemyGroupStateList();
    const auto group = std::ranges::find_if(groups, [&](const Ptr<EnemyGroupState>& each) {
        return each->EnemyGroupModel && each->EnemyGroupModel->No == Param->GroupId;
    });
    if (group == groups.end())
        return;
    // The group is still appearing while any of its slots has no character yet.
    for (const auto& point : (*group)->PopPointList) {
        for (const auto& slot : point->EnemyPopStateList) {
            if (!slot->Enemy)
                return;
        }
    }
    m_TargetEnemyList = Enemies()->GetGroupEnemyList(Param->GroupId, 0);
    if (m_TargetEnemyList.empty()) {
        VELK_LOG_ERROR(Log(), "[{0}] 対象となる敵グループの敵を取得できませんでした。GroupId={1}",
                       "Velk.WaitEnemyDefeatQuestEvent", Param->GroupId);
    } else {
        BeginWait();
    }
    Enemies()->onCreateEnemy.Remove(this, &WaitEnemyDefeatQuestEvent::OnCreateEnemy);
    m_IsOnCreateEnemy = false;
}

void WaitEnemyDefeatQuestEvent::BeginWait() {
    // The hint watcher holds m_WatchRoutine until StopWatch, so the later waits call that before
    // they start their own routine.
    if (IsByGroup() && !Param->HintDatas.empty())
        m_WatchRoutine = Enemies()->StartRoutine(WatchHints());
    if (!IsByGroup()) {
        DefeatEnemyCount = 0;
        return;
    }
    // For a group that is not the last step, the first enemy's slot is followed up through unit
    // and pop point to the group, whose behavior tells whether this is a boss. A gap in that chain
    // leaves it a normal group.
    if (!m_IsBoss && !m_TargetEnemyList.empty()) {
        const Ptr<EnemyParameter> first =
            m_TargetEnemyList.front() ? m_TargetEnemyList.front()->Parameter().As<EnemyParameter>() : nullptr;
        const Ptr<EnemyPopState> slot = Enemies()->GetPopStateEnemyList(m_TargetEnemyList.front());
        const Ptr<EnemyPopPointState> point =
            slot && slot->EnemyUnitState ? slot->EnemyUnitState->PopPointState() : nullptr;
        const Ptr<EnemyGroupState> group = point ? point->EnemyGroupState() : nullptr;
        m_IsBoss =
            first && group && group->EnemyGroupModel && group->EnemyGroupModel->Behavior == EnemyGroupBehavior::Boss;
    }
    // A boss group is counted twice: m_HpEmptyBossCount triggers the reaction to the final blow,
    // while DefeatEnemyCount, raised on release, ends the wait.
    if (m_IsBoss) {
        m_HpEmptyBossCount = 0;
        Enemies()->onHpEmptyEnemy.Add(this, &WaitEnemyDefeatQuestEvent::OnHpEmptyBoss);
        m_IsOnHpEmptyBoss = true;
    }
    Enemies()->onReleaseEnemy.Add(this, &WaitEnemyDefeatQuestEvent::OnReleaseEnemy);
    m_IsOnReleaseEnemy = true;
    DefeatEnemyCount = 0;
}

// A group id below 1 and an enemy id of 0 each lift their own restriction. With group 3 and enemy
// id 0, every unit of group 3 is a target.
bool WaitEnemyDefeatQuestEvent::IsTarget(const EnemyPopState& enemy) const {
    const Ptr<EnemyUnitModel> unit = enemy.EnemyUnitModel();
    if (!unit)
        return false;
    return (Param->GroupId < 1 || unit->GroupNo == Param->GroupId) &&
           (m_TargetEnemyId == 0 || unit->EnemyId == m_TargetEnemyId);
}

void WaitEnemyDefeatQuestEvent::OnHpEmptyBoss(const Ptr<EnemyPopState>& enemy) {
    if (!enemy || !IsTarget(*enemy))
        return;
    // The count includes the present enemy: with a Count of 2 the first returns here and the
    // second goes on.
    if (++m_HpEmptyBossCount < Param->Count)
        return;
    if (m_IsBoss && QuestManager::IsValid()) {
        if (const Ptr<RankingQuestController>& ranking = QuestManager::I()->GetRankingQuestController())
            ranking->Stop();
    }
    // This reaction happens once. The event itself stays current, and OnReleaseEnemy completes it
    // later.
    Enemies()->onHpEmptyEnemy.Remove(this, &WaitEnemyDefeatQuestEvent::OnHpEmptyBoss);
    m_IsOnHpEmptyBoss = false;
    if (InGameManager::IsValid())
        InGameManager::I()->HideInGameInputUI();
    MakePlayerInvincible();
}

void WaitEnemyDefeatQuestEvent::OnReleaseEnemy(const Ptr<EnemyPopState>& enemy,
                                               const Handle<DeadMountMonsterGimmickObject>& mergeGimmick) {
    // A target that is released without having died does not count towards the defeat.
    if (!enemy || !enemy->IsDead || !IsTarget(*enemy))
        return;
    if (++DefeatEnemyCount < Param->Count)
        return;
    // Unsubscribed before going on, because OnLastTargetRelease may complete the event within this
    // call.
    Enemies()->onReleaseEnemy.Remove(this, &WaitEnemyDefeatQuestEvent::OnReleaseEnemy);
    m_IsOnReleaseEnemy = false;
    OnLastTargetRelease(mergeGimmick);
}

void WaitEnemyDefeatQuestEvent::OnHpEmptyEnemy(const Ptr<EnemyPopState>& enemy) {
    const Ptr<EnemyUnitModel> unit = enemy ? enemy->EnemyUnitModel() : nullptr;
    if (!unit || !Contains(Param->EnemyIds, unit->EnemyId))
        return;
    // The number of defeats decides, not the set of ids. With one id listed and a Count of 2, two
    // enemies of that id are needed, though the set is empty after the first.
    ++DefeatEnemyCount;
    m_DefeatTargetEnemyIds.erase(unit->EnemyId);
    if (DefeatEnemyCount < Param->Count)
        return;
    Enemies()->onHpEmptyEnemy.Remove(this, &WaitEnemyDefeatQuestEvent::OnHpEmptyEnemy);
    m_IsOnHpEmptyEnemy = false;

    DispatchToScenes(InGameScene::ReceiveEvent::QuestGoalComplete);
    if (InGameManager::IsValid())
        InGameManager::I()->HideInGameInputUI();
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    const auto scenes = AppGameSceneManager::I();
    // The party may have fallen together with the last target. If another scene then lies over the
    // in-game scene, the continue prompt is cancelled so that the victory can proceed.
    if (party && party->IsAnnihilated() && scenes && !scenes->PeekScene().As<InGameScene>())
        scenes->Dispatch(DungeonContinueScene::Event::Cancel);
    MakePlayerInvincible();
    DispatchToScenes(InGameScene::MergeEvent::ToggleVisibleButtonPops, false);
    // Remembers that the buttons are hidden, so that OnExit shows them again if no merge wait has
    // done so.
    m_IsHideMergeButton = true;

    // Frees the shared handle before WaitLastDefeat takes it.
    StopWatch();
    // Kept to recognise this enemy's release among others; it also tells WaitLastDefeat that the
    // release is still due.
    m_LastTargetEnemyPopState = enemy;
    Enemies()->onReleaseEnemy.Add(this, &WaitEnemyDefeatQuestEvent::OnLastTargetReleaseEnemy);
    m_IsOnLastTargetRelease = true;
    m_WatchRoutine = Enemies()->StartRoutine(WaitLastDefeat());
    // With no character left to show, the scene counts as finished at once and only the release is
    // awaited.
    const auto onFinished = [this] {
        m_IsEndBossDefeatScene = true;
        m_DefeatTargetEnemyIds.clear();
    };
    if (enemy->Enemy)
        UIBossDefeatController().PlayBossDefeatScene(enemy->Enemy, UIBossDefeatController::AnimationType::Common,
                                                     {this, onFinished});
    else
        onFinished();
}

void WaitEnemyDefeatQuestEvent::OnLastTargetReleaseEnemy(const Ptr<EnemyPopState>& enemy,
                                                         const Handle<DeadMountMonsterGimmickObject>& mergeGimmick) {
    // Once the release has been seen the stored state is null, so later releases no longer match
    // and cannot overwrite the merge gimmick.
    if (!enemy || enemy != m_LastTargetEnemyPopState)
        return;
    m_LastTargetMergeGimmick = mergeGimmick;
    m_LastTargetEnemyPopState = nullptr;
}

// The release and the end of the defeat scene may come in either order; both are needed before the
// step goes on.
Routine WaitEnemyDefeatQuestEvent::WaitLastDefeat() {
    co_await WaitWhile([this] { return m_LastTargetEnemyPopState || !m_IsEndBossDefeatScene; });
    OnLastTargetRelease(std::exchange(m_LastTargetMergeGimmick, nullptr));
}

void WaitEnemyDefeatQuestEvent::OnLastTargetRelease(const Handle<DeadMountMonsterGimmickObject>& mergeGimmick) {
    StopWatch();
    // Without a merge to await, or when the last target left no gimmick, the step ends here.
    if (!Param->IsWaitMerge || !mergeGimmick) {
        CompleteEvent();
        return;
    }
    // The quest is marked complete before the merge, so the result is already set while the player
    // is still merging.
    if (m_IsBoss && QuestManager::IsValid())
        QuestManager::I()->SetCompleteQuestStatus();
    // The buttons may have been hidden since the final blow, and the player needs them now for the
    // merge.
    DispatchToScenes(InGameScene::MergeEvent::ToggleVisibleButtonPops, true);
    m_IsHideMergeButton = false;
    m_WatchRoutine = Enemies()->StartRoutine(WatchMerge(mergeGimmick));
}

// Looks once per interval, the first time only after a full one. A vanished gimmick ends the wait,
// and so does a missing gimmick controller, which keeps the step from hanging without a map.
Routine WaitEnemyDefeatQuestEvent::WatchMerge(Handle<DeadMountMonsterGimmickObject> mergeGimmick) {
    while (true) {
        co_await WaitSeconds(WATCH_INTERVAL);
        const Ptr<GimmickController> gimmicks =
            MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
        if (!gimmicks || !gimmicks->IsExistMergeMoumonGimmick(mergeGimmick))
            break;
    }
    // Cleared first, because completing leads to OnExit, and its StopWatch would otherwise stop
    // this running routine.
    m_WatchRoutine = nullptr;
    CompleteEvent();
}

// Marks each hint once some target's HP has fallen to its percentage, and ends when none is left
// to mark. Null hints are passed over and do not keep the loop alive.
Routine WaitEnemyDefeatQuestEvent::WatchHints() {
    while (true) {
        bool isAllShown = true;
        for (const auto& hint : Param->HintDatas) {
            if (!hint || hint->IsShowHint)
                continue;
            for (auto enemy = m_TargetEnemyList.rbegin(); enemy != m_TargetEnemyList.rend(); ++enemy) {
                const Ptr<CharacterStatus> status = *enemy ? (*enemy)->Status() : nullptr;
                // The rate is scaled to percent before comparing: at a rate of 0.45 the result is
                // 45, which marks a hint with Value 50 but not one with 40.
                if (status && status->HpRate() * PERCENT <= static_cast<float>(hint->Value)) {
                    hint->IsShowHint = true;
                    break;
                }
            }
            isAllShown = isAllShown && hint->IsShowHint;
        }
        if (isAllShown)
            break;
        co_await WaitSeconds(WATCH_INTERVAL);
    }
    // Only this watcher still reads the list after the wait has begun, so the handles can go.
    m_TargetEnemyList.clear();
}

// Keeps the player from being hurt between the final blow and the end of the step. The count is
// raised at most once, and the character is remembered because the controlled one may change
// before OnExit lowers it again.
void WaitEnemyDefeatQuestEvent::MakePlayerInvincible() {
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    const Ptr<InvincibleModule> invincible = player ? player->GetModule<InvincibleModule>() : nullptr;
    if (!invincible || m_IsInvincible)
        return;
    invincible->AddInvincibleCount(InvincibleType::Other);
    m_InvinciblePlayer = player;
    m_IsInvincible = true;
}

void WaitEnemyDefeatQuestEvent::StopWatch() {
    std::exchange(m_WatchRoutine, nullptr).Stop();
}

// Two signals have two possible handlers each, so every handler has its own flag. Exchanging the
// flags makes a repeated call harmless, and without an enemy manager there is nothing to detach
// from.
void WaitEnemyDefeatQuestEvent::Unlisten() {
    if (!EnemyManager::IsValid())
        return;
    const Handle<EnemyManager> enemies = Enemies();
    if (std::exchange(m_IsOnCreateEnemy, false))
        enemies->onCreateEnemy.Remove(this, &WaitEnemyDefeatQuestEvent::OnCreateEnemy);
    if (std::exchange(m_IsOnHpEmptyBoss, false))
        enemies->onHpEmptyEnemy.Remove(this, &WaitEnemyDefeatQuestEvent::OnHpEmptyBoss);
    if (std::exchange(m_IsOnHpEmptyEnemy, false))
        enemies->onHpEmptyEnemy.Remove(this, &WaitEnemyDefeatQuestEvent::OnHpEmptyEnemy);
    if (std::exchange(m_IsOnReleaseEnemy, false))
        enemies->onReleaseEnemy.Remove(this, &WaitEnemyDefeatQuestEvent::OnReleaseEnemy);
    if (std::exchange(m_IsOnLastTargetRelease, false))
        enemies->onReleaseEnemy.Remove(this, &WaitEnemyDefeatQuestEvent::OnLastTargetReleaseEnemy);
}

// Opens the room before the base class exits this event and starts the successor. An exit without
// completion, as on releasing the floor, leaves the room as it is.
void WaitEnemyDefeatQuestEvent::CompleteEvent() {
    if (m_AnnihilationGimmick)
        m_AnnihilationGimmick->OpenRoom();
    QuestEventBase::CompleteEvent();
}

void WaitEnemyDefeatQuestEvent::OnExit() {
    Unlisten();
    // Reached with the buttons still hidden when the boss step ended without a merge, or was
    // released midway.
    if (std::exchange(m_IsHideMergeButton, false))
        DispatchToScenes(InGameScene::MergeEvent::ToggleVisibleButtonPops, true);
    StopWatch();
    // A boss group that is not the last step must not leave the player invincible.
    if (std::exchange(m_IsInvincible, false) && m_InvinciblePlayer) {
        if (const Ptr<InvincibleModule> invincible = m_InvinciblePlayer->GetModule<InvincibleModule>())
            invincible->SubInvincibleCount(InvincibleType::Other);
    }
}

} // namespace Velk
