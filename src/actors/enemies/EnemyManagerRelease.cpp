// The side of the enemy manager that ends an enemy's life and reports it, and the queries about the population.
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/drops/EnemyDropController.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/targeting/SearchOperator.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/random/Random.h"
#include "engine/physics/Physics.h"
#include "framework/logging/LogContext.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapEnemyPopPointModelExtensions.h"
#include "ingame/map/MapManager.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/questevents/QuestEventManager.h"

namespace Velk {

// Takes the slot out of the population and decides where its body goes: back to the pool, or to
// CharacterManager for removal if the body became a merge point or stays as a defeated boss.
// Defeats, immediate escapes and DestroyEnemy pass isVanish as false. A null character means the
// body that the slot holds.
void EnemyManager::ReleaseEnemy(const Ptr<EnemyPopState>& slot, Handle<Character> character, bool isVanish) {
    // A vanish without automatic streaming is a temporary absence. The slot then stays in its
    // master's summon list and is backed up, and CreateEnemy reads that backup to restore it. With
    // streaming on, or on a death or escape, the link to the master is cut.
    const bool keep = isVanish && !IsAutoPopVanish;
    if (const Ptr<EnemyPopState> master = slot->SummonMaster()) {
        if (!keep) {
            master->RemoveSummonEnemy(slot);
        }
        // The count falls for a kept summon too, so a vanished summon takes up no room under
        // MAX_SUMMON_ENEMY_COUNT.
        --m_SummonEnemyCount;
    }
    if (!character) {
        character = slot->Enemy;
    }
    if (keep) {
        slot->Backup();
    }
    // The slot leaves the list before the body is tested, so a slot without a body is still
    // forgotten. It raises no release event, because there is nothing to hand back.
    std::erase(m_EnemyList, slot);
    if (!character) {
        return;
    }
    // Raised on each release of a boss that has a body, so a vanish or an escape raises it as well
    // as a defeat.
    if (slot->IsBoss) {
        onReleaseBossEnemy(character);
    }
    Handle<DeadMountMonsterGimmickObject> mergePoint;
    bool toPool = true;
    // Used only when the body goes to CharacterManager::Remove; the pool is not told of it.
    bool isReset = isVanish;
    const Ptr<EnemyPopPointState> point = slot->EnemyUnitState ? slot->EnemyUnitState->PopPointState() : nullptr;
    const Ptr<EnemyGroupState> group = point ? point->EnemyGroupState() : nullptr;
    if (point && slot->IsDead && group) {
        if (slot->MergeState != MergeStateType::None) {
            const Ptr<GimmickController> gimmicks =
                MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
            if (gimmicks) {
                mergePoint = gimmicks->CreateMergeGimmickObject(character, slot->EnemyUnitModel()->MapEnemyId,
                                                                slot->MergeState == MergeStateType::Success,
                                                                slot->MergeDropItem);
                // The group keeps track of the merge point only if it is a Default group with a
                // re-spawn time. For RepopTime 0, the value that the replacement routines write,
                // the gimmick is created but not added to the group.
                if (mergePoint && group->EnemyGroupModel->PopType == EnemyGroupPopType::Default &&
                    group->EnemyGroupModel->RepopTime > 0) {
                    group->AddMountMonsterGimmick(mergePoint);
                }
                // A body that became a merge point must not return to the pool, where another
                // enemy could receive it. If no gimmick came of it, the pool takes the body as
                // usual.
                toPool = !mergePoint;
                isReset = false;
            } else {
                Log().Warning("No gimmick controller on this map: the merge point of enemy {0} is not made", slot->Id);
            }
        } else if (group->EnemyGroupModel->Behavior == EnemyGroupBehavior::BossNotVanish) {
            // The body of such a boss is held in this list and kept from the pool. This branch is
            // reached only when MergeState is None, so a merge takes precedence over the behavior.
            m_EnemyDefeatObjectList.push_back(character);
            toPool = false;
        }
    }
    // Listeners are told while the body is still out of the pool. The merge point is null unless
    // one was created above.
    onReleaseEnemy(slot, mergePoint);
    if (toPool) {
        m_EnemyInstancePool->Return(character);
    } else if (CharacterManager::IsValid()) {
        CharacterManager::I()->Remove(character, false, isReset);
    }
}

void EnemyManager::OnDefeatEnemy(const Ptr<EnemyPopState>& slot, const Handle<Character>& character) {
    // Living summons are sent away first, while the defeated slot is still in the list and linked
    // to them.
    ReleaseSummonAllEnemy(slot, nullptr);
    if (slot->MergeState != MergeStateType::None && character) {
        const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*character);
        if (parameter && parameter->IsThreatBoss() && MapManager::IsValid()) {
            if (const Ptr<GimmickController> gimmicks = MapManager::I()->GetGimmickController()) {
                // Announces the coming merge of a threat boss before ReleaseEnemy below creates
                // the gimmick itself.
                gimmicks->NotifyScheduleMergeMapEnemyId(slot->EnemyUnitModel()->MapEnemyId);
            }
        }
    }
    onDefeatEnemy(slot->EnemyUnitModel());
    ReleaseEnemy(slot, character, false);
}

void EnemyManager::OnHpEmptyEnemy(const Ptr<EnemyPopState>& slot) {
    onHpEmptyEnemy(slot);
}

void EnemyManager::OnBeginEscapeEnemy(const Ptr<EnemyPopState>& slot) {
    onBeginEscapeEnemy(slot);
}

// Hands the drop record to the drop controller and reports its contents. With a body, the drop
// runs at the body's position; without one, the record is added directly. IsNoDrop or a null
// record stops both the drop and the event.
void EnemyManager::OnEnemyDrop(const Ptr<EnemyPopState>& slot, const Handle<Character>& character,
                               const Ptr<DropItemModel>& record) {
    if (IsNoDrop || !record) {
        return;
    }
    const Ptr<EnemyDropController> drops =
        InGameManager::IsValid() ? InGameManager::I()->EnemyDropController() : nullptr;
    if (drops) {
        if (character) {
            const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*character);
            drops->RunDrop(record, character->RootTransform()->Position(), slot->IsBreakDefeat,
                           parameter ? parameter->MonsterId() : 0);
        } else {
            drops->AddDrop(record, slot->IsBreakDefeat);
        }
    }
    // Does not depend on the drop controller: the contents are reported even if there is none, and
    // an empty record reports nothing.
    if (!record->Contents.empty()) {
        onDropItem(std::vector<Ptr<GeneralItemModel>>(record->Contents.begin(), record->Contents.end()));
    }
}

// Reports a group's end, then starts the groups that wait for its defeat. IsPop lets one popped
// life be reported once: it is cleared on the last line, and a later call returns here.
void EnemyManager::OnDeadEnemyGroup(const Ptr<EnemyGroupState>& group) {
    if (!group || !group->IsPop) {
        return;
    }
    for (const Ptr<EnemyPopPointState>& point : group->PopPointList) {
        RemovePopPointMap(point);
    }
    onDeadEnemyGroup(group);
    // Re-spawn and trigger chains belong to streaming. Without it the group is only reported and
    // marked as not popped.
    if (IsAutoPopVanish) {
        group->Repop();
        const int32_t number = group->EnemyGroupModel->No;
        bool activated = false;
        const std::vector<Ptr<EnemyGroupState>> groups = m_EnemyGroupStateList;
        for (const Ptr<EnemyGroupState>& dependent : groups) {
            const MapEnemyGroupModel& record = *dependent->EnemyGroupModel;
            // The dead group still has IsPop set during this walk, so a group whose PopTriggerNo
            // is its own number does not trigger itself here.
            if (dependent->IsPop || record.PopType != EnemyGroupPopType::OtherDefeat || record.PopTriggerNo != number) {
                continue;
            }
            // A dependent group with a delay, or one already annihilated, goes through the event
            // timer, even if its PopTime is 0. With PopTime 5 it pops when that timer ends; with
            // PopTime 0 and no annihilation it pops at once, below.
            if (record.PopTime > 0 || dependent->IsAnnihilate) {
                if (QuestEventManager::IsValid()) {
                    const Ptr<EnemyGroupState> pending = dependent;
                    QuestEventManager::I()->AddEventTimer(record.PopTime, {pending, [pending] { pending->OnPop(); }});
                }
            } else {
                // The call stands on the left of the operator so that it runs for each dependent
                // group. The other way round, the first success would skip the rest.
                activated = OnEnemyGroupPop(dependent, false) || activated;
            }
        }
        // One AddPop serves all the groups activated in the walk.
        if (activated) {
            AddPop();
        }
    }
    group->IsPop = false;
}

void EnemyManager::EscapeEnemy(const Ptr<EnemyPopState>& slot, const Handle<Character>& character, bool isImmediate,
                               const PopStates& summons) {
    // The slot leaves both queues first, so that neither a waiting pop nor a waiting vanish acts
    // on an enemy that is escaping.
    std::erase(m_PopQueue, slot);
    std::erase(m_VanishQueue, slot);
    if (isImmediate) {
        for (auto summon = summons.rbegin(); summon != summons.rend(); ++summon) {
            ReleaseEnemy(*summon, nullptr, false);
        }
        ReleaseEnemy(slot, character, false);
        return;
    }
    // The null master makes the call use the given list as it is, without removing the summons
    // from a master's own list.
    ReleaseSummonAllEnemy(nullptr, &summons);
    StartRoutine(DoEscapeEnemy(slot, character));
}

void EnemyManager::DestroyEnemy(const Ptr<EnemyPopState>& slot, const Handle<Character>& character) {
    ReleaseEnemy(slot, character, false);
}

// Makes living summons escape, last one first. An explicit list wins over the master's own; with
// neither there is nothing to do.
void EnemyManager::ReleaseSummonAllEnemy(const Ptr<EnemyPopState>& master, const PopStates* summons) {
    if (!summons && master) {
        summons = master->SummonEnemyList();
    }
    if (!summons) {
        return;
    }
    // Works on a copy, since RemoveSummonEnemy below changes the master's list while the walk goes
    // on.
    const PopStates list = *summons;
    for (auto summon = list.rbegin(); summon != list.rend(); ++summon) {
        if ((*summon)->IsDead) {
            continue;
        }
        if (master) {
            master->RemoveSummonEnemy(*summon);
        }
        (*summon)->OnEscapeEnemy(false);
    }
}

// Asks for a vanish rather than an escape and does not unlink the summons here: ReleaseEnemy
// decides whether the master keeps them.
void EnemyManager::VanishSummonAllEnemy(const Ptr<EnemyPopState>& master, const PopStates* summons) {
    if (!summons && master) {
        summons = master->SummonEnemyList();
    }
    if (!summons) {
        return;
    }
    const PopStates list = *summons;
    for (auto summon = list.rbegin(); summon != list.rend(); ++summon) {
        if (!(*summon)->IsDead) {
            VanishEnemy(*summon, m_PopQueue, m_VanishQueue, false);
        }
    }
}

// Returns false if no listed slot holds this body, which includes a null character.
bool EnemyManager::EraseEnemy(const Handle<Character>& character, bool isImmediate) {
    const Ptr<EnemyPopState> slot = GetPopStateEnemyList(character);
    if (!slot) {
        return false;
    }
    slot->OnEscapeEnemy(isImmediate);
    return true;
}

void EnemyManager::EventEnemyGroupErase(const std::vector<int32_t>& groupNos) {
    // An immediate escape takes slots out of m_EnemyList, so the walk needs its own copy.
    const PopStates slots = m_EnemyList;
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        const Ptr<EnemyUnitModel> unit = (*slot)->EnemyUnitModel();
        if (!(*slot)->IsDead && unit && std::ranges::find(groupNos, unit->GroupNo) != groupNos.end()) {
            (*slot)->OnEscapeEnemy(true);
        }
    }
}

Vector3 EnemyManager::SetGroundPosition(const Ptr<EnemyPopState>& slot) {
    const Ptr<EnemyPopPointState> point = slot->EnemyUnitState ? slot->EnemyUnitState->PopPointState() : nullptr;
    Vector3 start;
    if (!point) {
        start = slot->PopPosition + Vector3{0, GROUND_RAYCAST_ADD_HEIGHT, 0};
    } else {
        start = MapEnemyPopPointModelExtensions::GetPosition(*point->EnemyPopPointModel) +
                Vector3{0, ENEMY_POP_RAYCAST_HEIGHT, 0};
        // The leader stands on the point itself and the others scatter around it. With Radius 4
        // and a random (0.5, -0.25), the enemy starts 2 along x and -1 along z. Each call draws a
        // new offset.
        if (!slot->IsLeader) {
            const Vector2 offset = Engine::Random::InsideUnitCircle() * point->EnemyPopPointModel->Radius;
            start += Vector3{offset.x, 0, offset.y};
        }
    }
    return SetGroundPosition(slot->Enemy, start, slot);
}

Vector3 EnemyManager::SetGroundPosition(const Handle<Character>& character, Vector3 position,
                                        const Ptr<EnemyPopState>& /*slot*/) {
    // The ground's surface: a trigger volume on the ground layer would hold the enemy up in the air.
    const Engine::QueryFilter filter{.layerMask = 1 << LayerDefine::Ground, .hitTriggers = false};
    // If the ray finds no ground, the position keeps the height it came in with, including the
    // height added by the caller.
    if (const auto hit = Engine::Physics::Raycast({position, Vector3::Down()}, Math::INFINITE, filter)) {
        position.y = hit->point.y;
    }
    if (!character) {
        return position;
    }
    // A character with physics is moved through it; the transform is set directly only when there
    // is none.
    if (const Ptr<CharacterPhysics> physics = character->Physics()) {
        physics->SetPosition(position);
    } else {
        character->RootTransform()->SetPosition(position);
    }
    if (CharacterManager::IsValid()) {
        if (const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter()) {
            character->LookAt(player->RootTransform()->Position());
        }
    }
    return position;
}

// Lists the living bodies of a group, last created first. An enemyId of 0 matches each enemy of
// the group.
std::vector<Handle<Character>> EnemyManager::GetGroupEnemyList(int32_t groupNo, int64_t enemyId) const {
    std::vector<Handle<Character>> result;
    for (auto slot = m_EnemyList.rbegin(); slot != m_EnemyList.rend(); ++slot) {
        const Ptr<EnemyUnitModel> unit = (*slot)->EnemyUnitModel();
        if ((*slot)->IsDead || !unit || unit->GroupNo != groupNo || (enemyId != 0 && unit->EnemyId != enemyId) ||
            !(*slot)->Enemy) {
            continue;
        }
        result.push_back((*slot)->Enemy);
    }
    return result;
}

// Selects as GetGroupEnemyList does, but also puts each enemy back on the ground at its pop point.
// Followers may land on a different spot than before, since their offset is drawn anew.
std::vector<Handle<Character>> EnemyManager::ResetGroupEnemyPosition(int32_t groupNo, int64_t enemyId) {
    std::vector<Handle<Character>> result;
    const PopStates slots = m_EnemyList;
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        const Ptr<EnemyUnitModel> unit = (*slot)->EnemyUnitModel();
        if ((*slot)->IsDead || !unit || unit->GroupNo != groupNo || (enemyId != 0 && unit->EnemyId != enemyId) ||
            !(*slot)->Enemy) {
            continue;
        }
        SetGroundPosition(*slot);
        result.push_back((*slot)->Enemy);
    }
    return result;
}

bool EnemyManager::IsAnnihilateEnemyGroup(int32_t groupNo) const {
    const Ptr<EnemyGroupState> group = FindGroup(groupNo, false);
    return group && group->IsAnnihilate;
}

Ptr<EnemyPopState> EnemyManager::GetPopStateEnemyList(const Handle<Character>& character) const {
    // Without this test a null handle would match the first slot that has no body.
    if (!character) {
        return nullptr;
    }
    for (auto slot = m_EnemyList.rbegin(); slot != m_EnemyList.rend(); ++slot) {
        if ((*slot)->Enemy == character) {
            return *slot;
        }
    }
    return nullptr;
}

// Answers by the master's summon list: an unlisted master gives false, a master without a list
// gives isNotSummon, and otherwise the list must be empty. Summons that vanished while streaming
// is off stay in that list, so they count as not defeated.
bool EnemyManager::IsSummonEnemyDefeat(const Handle<Character>& master, bool isNotSummon) const {
    const Ptr<EnemyPopState> slot = GetPopStateEnemyList(master);
    if (!slot) {
        return false;
    }
    if (!slot->SummonEnemyList()) {
        return isNotSummon;
    }
    return slot->SummonEnemyList()->empty();
}

void EnemyManager::RefreshSearchTarget() {
    const PopStates slots = m_EnemyList;
    for (const Ptr<EnemyPopState>& slot : slots) {
        if (!slot->Enemy || slot->Enemy->IsDead()) {
            continue;
        }
        if (const Ptr<SearchOperator> search = slot->Enemy->GetModule<SearchOperator>()) {
            search->SearchTargetWithDefaultReceiver();
        }
    }
}

// onComplete is not certain to be called: the routine ends without it when the summon limit is
// reached, when the master or its summon record is not found, or when a release interrupts it.
void EnemyManager::SummonEnemy(const Handle<Character>& master, int32_t summonNo,
                               Action<Ptr<EnemyPopState>> onComplete) {
    StartRoutine(DoSummonEnemy(master, summonNo, std::move(onComplete)));
}

} // namespace Velk
