/*
 * Follows one enemy group from the building of its slots to its annihilation and re-spawn. Deaths
 * travel upward: a slot reports to its spawn point, the point to its group and the group to
 * EnemyManager, and each level passes the news on once nothing below it is left. The way back
 * starts in Repop, whose coroutine waits for the characters to go, then for merge gimmicks, then
 * for a timer. OnRepop then asks the manager for the group, and RepopExecute rebuilds the slots
 * from the record it is given. Parents are held weakly, so the links upward must be pinned and may
 * come back empty.
 */
#include "actors/enemies/population/EnemyGroupState.h"

#include "actors/ai/director/GroupAI.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "framework/logging/LogContext.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

namespace EnemyGroupBehaviourExtensions {

bool IsBoss(EnemyGroupBehavior behavior) {
    return behavior != EnemyGroupBehavior::None;
}

bool IsTargetBoss(EnemyGroupBehavior behavior) {
    return behavior == EnemyGroupBehavior::Boss || behavior == EnemyGroupBehavior::WaveBoss;
}

} // namespace EnemyGroupBehaviourExtensions

namespace EnemyGroupPopTypeExtension {

bool IsEventPop(EnemyGroupPopType popType) {
    return popType == EnemyGroupPopType::Event || popType == EnemyGroupPopType::Sudden;
}

} // namespace EnemyGroupPopTypeExtension

// The unit.

EnemyUnitState::EnemyUnitState(Ptr<Velk::EnemyUnitModel> unit, const Ptr<EnemyPopPointState>& popPoint)
    : EnemyUnitModel(std::move(unit)), m_PopPointState(popPoint) {}

// The spawn point.

EnemyPopPointState::EnemyPopPointState(Ptr<MapEnemyPopPointModel> model, const Ptr<Velk::EnemyGroupState>& group)
    : EnemyPopPointModel(std::move(model)), m_EnemyGroupState(group) {}

// Appends to EnemyPopStateList without clearing it, so a rebuild has to empty the list first, as
// RepopExecute does.
void EnemyPopPointState::BuildUnits(bool isBoss) {
    const Ptr<Velk::EnemyGroupState> group = EnemyGroupState();
    for (const Ptr<EnemyUnitModel>& unitModel : EnemyPopPointModel->EnemyUnits) {
        if (!unitModel) {
            continue;
        }
        const auto unit = Make<EnemyUnitState>(unitModel, Ptr<EnemyPopPointState>(this));
        const int32_t ids = static_cast<int32_t>(unitModel->EnemyUniqueIds.size());
        // Each slot needs its own unique id, so the shorter of the two counts wins: a PopCount of
        // 5 with 3 ids gives 3 slots and a warning. A negative PopCount gives none.
        const int32_t count = std::max(0, std::min(unitModel->PopCount, ids));
        if (count < unitModel->PopCount) {
            EnemyManager::Log().Warning("Enemy unit {0} has {1} unique ids for {2} enemies; only {1} appear",
                                        unitModel->MapEnemyId, ids, unitModel->PopCount);
        }
        for (int32_t j = 0; j < count; ++j) {
            const auto slot = Make<EnemyPopState>(unit, unitModel->EnemyUniqueIds[j], nullptr, isBoss);
            unit->PopStates.push_back(slot);
            // The first slot built while the group has no leader takes the role; later slots and
            // later points find it filled.
            if (group && !group->Leader) {
                group->AssignLeader(slot);
            }
            EnemyPopStateList.push_back(slot);
        }
        // Has to follow the loop, because the drops are dealt out among the slots already in
        // PopStates.
        unit->SetExtraDropSetting();
    }
}

// The reporting slot is ignored and the whole list is scanned again. A slot counts as living while
// it holds a character and is not dead, so the caller must set IsDead before it reports; a slot
// without a character does not hold the point back.
void EnemyPopPointState::OnHpEmptyEnemy(const Ptr<EnemyPopState>& /*slot*/) {
    for (const Ptr<EnemyPopState>& slot : EnemyPopStateList) {
        if (slot->Enemy && !slot->IsDead) {
            return;
        }
    }
    IsAnnihilate = true;
    if (const Ptr<Velk::EnemyGroupState> group = EnemyGroupState()) {
        group->OnAnnihilatePopPoint(this);
    }
}

// The group.

EnemyGroupState::EnemyGroupState(Ptr<MapEnemyGroupModel> model) : EnemyGroupModel(std::move(model)) {}

EnemyGroupState::~EnemyGroupState() = default;

// Sums the records, so it can exceed the slots built: a unit with a PopCount of 5 and 3 ids adds 5
// here.
int32_t EnemyGroupState::GetEnemyCount() const {
    int32_t count = 0;
    for (const Ptr<EnemyPopPointState>& point : PopPointList) {
        for (const Ptr<EnemyUnitModel>& unit : point->EnemyPopPointModel->EnemyUnits) {
            count += unit ? unit->PopCount : 0;
        }
    }
    return count;
}

// A Fail counts as well as a Success, and the slot need not have died yet.
bool EnemyGroupState::IsMergeEnemy() const {
    for (const Ptr<EnemyPopPointState>& point : PopPointList) {
        for (const Ptr<EnemyPopState>& slot : point->EnemyPopStateList) {
            if (slot->MergeState != MergeStateType::None) {
                return true;
            }
        }
    }
    return false;
}

// One dead slot is enough. Escaped enemies count too, since an escape also sets IsDead.
bool EnemyGroupState::IsDeadEnemy() const {
    for (const Ptr<EnemyPopPointState>& point : PopPointList) {
        for (const Ptr<EnemyPopState>& slot : point->EnemyPopStateList) {
            if (slot->IsDead) {
                return true;
            }
        }
    }
    return false;
}

// Tests the character and not IsDead: a slot whose enemy has died keeps its character until the
// death motion ends, and the group counts as occupied until then.
bool EnemyGroupState::HasLiveCharacter() const {
    for (const Ptr<EnemyPopPointState>& point : PopPointList) {
        for (const Ptr<EnemyPopState>& slot : point->EnemyPopStateList) {
            if (slot->Enemy) {
                return true;
            }
        }
    }
    return false;
}

void EnemyGroupState::AssignLeader(const Ptr<EnemyPopState>& slot) {
    Leader = slot;
    slot->IsLeader = true;
    const Ptr<EnemyUnitModel> unit = slot->EnemyUnitModel();
    if (GroupAI) {
        const Ptr<EnemyModel> enemy = unit ? unit->Enemy() : nullptr;
        // A leader without an enemy record hands over an empty species list, which replaces what
        // an earlier leader had set.
        GroupAI->Status.SetLeaderInfo(enemy ? std::vector<MonsterSpecies>(enemy->ControlTargetMonsterSpecies.begin(),
                                                                          enemy->ControlTargetMonsterSpecies.end())
                                            : std::vector<MonsterSpecies>{});
    }
    // Run-away is given to the leader alone, and SetRunWayEnemy may still refuse it. It must be
    // set before a character is bound, because the targeting handlers are hooked up at that
    // moment.
    if (EnemyGroupModel->CanRunAway) {
        slot->SetRunWayEnemy();
    }
}

void EnemyGroupState::OnAnnihilatePopPoint(const Ptr<EnemyPopPointState>& /*point*/) {
    for (const Ptr<EnemyPopPointState>& point : PopPointList) {
        if (!point->IsAnnihilate) {
            return;
        }
    }
    IsAnnihilate = true;
    if (EnemyManager::IsValid()) {
        EnemyManager::I()->OnDeadEnemyGroup(this);
    }
}

// Schedules a re-spawn for a group with a positive RepopTime and no boss behaviour, either in a
// free-walk field or with the Default pop type. The manager runs the coroutine; the handle is kept
// so that CancelRepop can stop it.
void EnemyGroupState::Repop() {
    const bool isFreeWalkField = QuestManager::IsValid() && QuestManager::I()->IsFreeWalkField();
    if (!(isFreeWalkField || EnemyGroupModel->PopType == EnemyGroupPopType::Default) ||
        !(EnemyGroupModel->RepopTime > 0) || EnemyGroupModel->Behavior != EnemyGroupBehavior::None ||
        !EnemyManager::IsValid()) {
        return;
    }
    m_RepopWaitCoroutine = EnemyManager::I()->StartRoutine(WaitReadyRepop());
}

Routine EnemyGroupState::WaitReadyRepop() {
    co_await WaitDefeatGroup();
    // While a gimmick remains, StartRepopTimer below returns at once and the removal of the last
    // gimmick starts the timer instead. During that time IsWaitRepop is false and this flag alone
    // marks the wait.
    if (IsMergeEnemy() && IsExistMergeGimmick()) {
        IsWaitMergeGimmick = true;
    }
    StartRepopTimer();
    m_RepopWaitCoroutine = nullptr;
}

Routine EnemyGroupState::WaitDefeatGroup() {
    while (HasLiveCharacter()) {
        co_await NextFrame();
    }
}

// Reached from the end of the wait and from gimmick removals. With two gimmicks left, the first
// removal returns here and the second starts the timer.
void EnemyGroupState::StartRepopTimer() {
    if (IsExistMergeGimmick()) {
        return;
    }
    // Cleared before the timer is added, so that a later gimmick removal cannot start a second
    // one.
    IsWaitMergeGimmick = false;
    if (QuestEventManager::IsValid()) {
        m_RepopTimerId =
            QuestEventManager::I()->AddEventTimer(EnemyGroupModel->RepopTime, {this, [this] { OnRepop(); }});
    }
}

// Covers both stages of the wait, the coroutine and the timer; a timer id of 0 means that none is
// pending.
void EnemyGroupState::CancelRepop() {
    if (m_RepopWaitCoroutine.IsRunning()) {
        m_RepopWaitCoroutine.Stop();
    }
    m_RepopWaitCoroutine = nullptr;
    if (m_RepopTimerId != 0) {
        if (QuestEventManager::IsValid()) {
            QuestEventManager::I()->DeleteEventTimer(m_RepopTimerId);
        }
        m_RepopTimerId = 0;
    }
}

void EnemyGroupState::Release() {
    // The handlers capture this group, so they are taken off before the list is dropped; a gimmick
    // that ends later no longer reaches it.
    for (const Handle<DeadMountMonsterGimmickObject>& gimmick : m_GimmickMountMonsterList) {
        if (gimmick) {
            gimmick->onFinished.RemoveAll(this);
            gimmick->onDestroyEvent.RemoveAll(this);
        }
    }
    m_GimmickMountMonsterList.clear();
    IsWaitMergeGimmick = false;
    CancelRepop();
    // A slot held back by hand is not coming back.
    for (const Ptr<EnemyPopPointState>& point : PopPointList) {
        for (const Ptr<EnemyPopState>& slot : point->EnemyPopStateList) {
            slot->ClearBackup();
        }
    }
}

void EnemyGroupState::AddMountMonsterGimmick(const Handle<DeadMountMonsterGimmickObject>& gimmick) {
    if (!gimmick) {
        return;
    }
    m_GimmickMountMonsterList.push_back(gimmick);
    // The lambda outlives the parameter, so it captures its own copy of the handle.
    const Handle<DeadMountMonsterGimmickObject> weak = gimmick;
    // Serves both events. Whichever comes first unhooks the two of them, so the gimmick is taken
    // off the list once.
    const auto removal = [this, weak] {
        if (weak) {
            weak->onFinished.RemoveAll(this);
            weak->onDestroyEvent.RemoveAll(this);
        }
        // Must come before OnRemoveMergeGimmick, which leads to a test for an empty list.
        std::erase(m_GimmickMountMonsterList, weak);
        OnRemoveMergeGimmick();
    };
    gimmick->onFinished.Add(this, removal);
    gimmick->onDestroyEvent.Add(this, removal);
}

void EnemyGroupState::OnRemoveMergeGimmick() {
    // A gimmick that goes while characters are still alive just shortens the list; the coroutine
    // starts the timer itself later.
    if (IsWaitMergeGimmick) {
        StartRepopTimer();
    }
}

void EnemyGroupState::OnRepop() {
    // The timer is spent, so its id is dropped before anything else and CancelRepop will not try
    // to delete it.
    m_RepopTimerId = 0;
    // Conditions may have changed during the wait, so they are tested at expiry: a completed
    // quest, a field that is not free-walk or a switched-off IsAutoPopVanish ends the re-spawn
    // here.
    if (!QuestManager::IsValid() || QuestManager::I()->IsSetCompleteQuestStatus() ||
        !QuestManager::I()->IsFreeWalkField() || !EnemyManager::IsAutoPopVanish) {
        return;
    }
    if (EnemyManager::IsValid()) {
        EnemyManager::I()->RepopEnemyGroups({EnemyGroupModel->No}, {Ptr<EnemyGroupState>(this)});
    }
}

void EnemyGroupState::RepopExecute(const Ptr<MapEnemyGroupModel>& model) {
    if (!EnemyManager::IsAutoPopVanish || !model) {
        return;
    }
    EnemyGroupModel = model;
    IsPop = true;
    IsAnnihilate = false;
    // BuildUnits picks a leader only when there is none, so the old one has to go first. GroupAI
    // is likewise initialised before the new leader's species are written to it.
    Leader = nullptr;
    if (GroupAI) {
        GroupAI->Initialize();
    }
    for (const Ptr<MapEnemyPopPointModel>& pointModel : model->MapEnemyPopPoints) {
        if (!pointModel) {
            continue;
        }
        // Points are matched by number. A point in the record that the group lacks is skipped, and
        // a point of the group that the record leaves out keeps its old slots and flag.
        const auto found = std::ranges::find_if(PopPointList, [&](const Ptr<EnemyPopPointState>& p) {
            return p->EnemyPopPointModel->No == pointModel->No;
        });
        if (found == PopPointList.end()) {
            continue;
        }
        const Ptr<EnemyPopPointState>& point = *found;
        point->ReSetPopPointModel(pointModel);
        point->EnemyPopStateList.clear();
        point->IsAnnihilate = false;
        // No boss flag is needed, since Repop turns away groups with a boss behaviour.
        point->BuildUnits(false);
    }
    if (QuestManager::IsValid()) {
        QuestManager::I()->ShowRepopTargetEnemyTalkCutIn(model);
    }
    if (EnemyManager::IsValid()) {
        EnemyManager::I()->Repop(this);
    }
}

void EnemyGroupState::OnPop() {
    if (!IsAnnihilate) {
        PopExecute();
    }
}

// Does not look at IsAnnihilate; OnPop does that. Sudden groups take the ordinary path here,
// although IsEventPop counts them as events.
void EnemyGroupState::PopExecute() {
    if (!EnemyManager::IsValid()) {
        return;
    }
    if (EnemyGroupModel->PopType == EnemyGroupPopType::Event) {
        EnemyManager::I()->OnEventEnemyGroupPop(this);
    } else {
        EnemyManager::I()->OnEnemyGroupPop(this, true);
    }
}

void EnemyGroupState::OnManualPop() {
    if (!IsAnnihilate && EnemyManager::IsValid()) {
        EnemyManager::I()->ManualPop(Ptr<EnemyGroupState>(this), false);
    }
}

} // namespace Velk
