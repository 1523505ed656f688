// The enemy manager's multi-frame routines: creation, release of everything, summons, escapes, vanishes, event and
// forced pops, and the replacement of groups in free-walk fields.
#include "actors/ai/director/AIDirector.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/InvincibleModule.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemySetup.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/targeting/Targeting.h"
#include "app/shell/GameManager.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "framework/futures/Future.h"
#include "framework/logging/LogContext.h"
#include "ingame/quests/QuestManager.h"
#include "net/session/NetworkManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"

namespace Velk {

// Creation.

Routine EnemyManager::CreateEnemy(Ptr<EnemyPopState> slot, CreatedCallback onCreated, bool isEffect) {
    // Read before PopState is overwritten below; afterwards nothing would show that the slot had
    // vanished with a backup.
    const bool isRestore = slot->PopState == PopStateType::Vanished && slot->IsBackup();
    const PopStateType before = slot->PopState;
    ++m_CoroutineCount;
    // The two counters cover different spans. m_PoppingCount falls as soon as the body is there,
    // while m_CoroutineCount stays up until the callbacks have run, so ReleaseAll cannot clear the
    // lists in between.
    ++m_PoppingCount;
    slot->PopState = PopStateType::Popping;
    const Ptr<IFuture<Handle<Character>>> loading = m_EnemyInstancePool->Get(slot->EnemyUnitModel());
    // A body that is ready at once skips the wait, and the rest of the creation then runs without
    // giving up the frame.
    if (!loading->Completed()) {
        co_await loading;
    }
    const Handle<Character> actor = loading->Succeeded() ? loading->GetValue() : nullptr;
    if (!actor) {
        // A failed build leaves the slot as it was and announces nothing.
        --m_PoppingCount;
        --m_CoroutineCount;
        slot->PopState = before;
        // A vanish asked for during the build has no body left to act on, so it is dropped.
        std::erase(m_VanishQueue, slot);
        Log().Error("The enemy {0} (enemy id {1}) could not be built", slot->Id,
                    slot->EnemyUnitModel() ? slot->EnemyUnitModel()->EnemyId : 0);
        co_return;
    }
    m_EnemySetup->Setup(actor, slot, isRestore);
    // Brings the body in line with the current pause state: an active one is stopped if the game
    // is pausing, and a disabled one is started again if it is not.
    const bool isPausing = GameManager::IsValid() && GameManager::I()->IsPausing();
    if (actor->IsActiveAndEnabled() && isPausing) {
        actor->SetStop(true);
    } else if (!actor->IsEnabled() && !isPausing) {
        actor->SetStop(false);
    }
    --m_PoppingCount;
    // The slot gets its body before SetGroundPosition, which moves slot->Enemy. The place it finds
    // is then recorded as the pop position.
    slot->OnCreateEnemy(actor);
    slot->SetPopPosition(SetGroundPosition(slot));
    // Listed before the callbacks run, so that a listener can already find the slot through
    // GetPopStateEnemyList.
    m_EnemyList.push_back(slot);
    onCreated(slot, isEffect);
    onCreateEnemy(actor);
    --m_CoroutineCount;
}

// Shuts the population down in stages: summons stop first, then the other counted routines run
// out, and only then are groups and slots released. Clearing them earlier would let a routine
// resume on slots that are already gone from the lists.
Routine EnemyManager::ReleaseAll(bool isCacheDestroy) {
    // A summon routine checks this flag while it waits between two enemies, and ends there instead
    // of bringing the next one.
    m_IsReleaseExecute = true;
    while (m_SummonExecuteCount > 0) {
        co_await NextFrame();
    }
    m_IsReleaseExecute = false;
    IsInitalized = false;
    // Queued pops are dropped before the wait, so they are not left to start new creations.
    // IsInitalized is already false, which also keeps the replacement routines from asking for a
    // re-spawn when they resume.
    m_PopQueue.clear();
    m_HeldPops.clear();
    // Creations, escapes and waiting vanishes all hold this counter up, so it reaches zero only
    // when none of them is left.
    while (m_CoroutineCount > 0) {
        co_await NextFrame();
    }
    m_VanishQueue.clear();
    m_EnemyGroupSuddenList.clear();
    m_SuddenEnemyGroupState = nullptr;
    for (auto group = m_EnemyGroupStateList.rbegin(); group != m_EnemyGroupStateList.rend(); ++group) {
        (*group)->Release();
    }
    m_EnemyGroupStateList.clear();
    m_PopEnemyHashZ = NO_AREA_INDEX;
    m_PopEnemyHashX = NO_AREA_INDEX;
    m_PopEnemyHash = NO_AREA_HASH;
    m_EnemyPopPointMap.clear();
    // The slots of the list outlive the groups they belonged to: the list holds them.
    const PopStates slots = m_EnemyList;
    if (isCacheDestroy) {
        // The pool's cache goes first, then the bodies still in use are removed one by one. They
        // are not returned to the pool, unlike in the other branch.
        ClearCache();
        for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
            if ((*slot)->Enemy && CharacterManager::IsValid()) {
                // The handle is taken before Deactivate, so that the removal below does not depend
                // on what the slot holds afterwards.
                const Handle<Character> character = (*slot)->Enemy;
                (*slot)->Deactivate();
                CharacterManager::I()->Remove(character, true, true);
            }
        }
    } else {
        for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
            // The null character makes ReleaseEnemy use the slot's own body. It also erases the
            // slot from m_EnemyList, which is why the loop walks a copy.
            ReleaseEnemy(*slot, nullptr, false);
            (*slot)->Reset();
        }
    }
    m_EnemyList.clear();
    // Only ReleaseEnemy lowers this count, and the cache-destroying branch does not call it, so
    // the count is set back here.
    m_SummonEnemyCount = 0;
    if (m_AIDirector) {
        m_AIDirector->CacheClear();
    }
}

// Summons.

Routine EnemyManager::DoSummonEnemy(Handle<Character> master, int32_t summonNo, Action<Ptr<EnemyPopState>> onComplete) {
    // Checked before anything is looked up: at the limit of 20 the request ends silently, without
    // onComplete.
    if (m_SummonEnemyCount >= MAX_SUMMON_ENEMY_COUNT) {
        co_return;
    }
    const Ptr<EnemyPopState> masterSlot = GetPopStateEnemyList(master);
    // A null master ends here too, since the lookup returns null for it. Below this point the
    // master can be used without another test.
    if (!masterSlot || !masterSlot->EnemyUnitModel()) {
        co_return;
    }
    Ptr<SummonModel> summon;
    for (const Ptr<SummonModel>& candidate : masterSlot->EnemyUnitModel()->Summons) {
        if (candidate && candidate->No == summonNo) {
            summon = candidate;
            break;
        }
    }
    if (!summon) {
        Log().Error("{0} には summonNo:{1} の召喚敵情報がありません。",
                    master ? master->GetSceneObject()->Name() : std::string(), summonNo);
        co_return;
    }
    // Counted from here on, so each way out below must lower it again; otherwise ReleaseAll would
    // wait forever.
    ++m_SummonExecuteCount;
    const Handle<Transform> baseTransform = master->RootTransform();
    const float interval = summon->PopInterval;
    int32_t index = static_cast<int32_t>(summon->EnemyUnits.size()) - 1;
    while (true) {
        // Skips empty entries and units that are marked as summons themselves. The index must stay
        // that of the record, because OffsetPositions is read with the same one.
        while (index >= 0 && (!summon->EnemyUnits[index] || summon->EnemyUnits[index]->IsSummon)) {
            --index;
        }
        if (index < 0) {
            break;
        }
        const Ptr<EnemyUnitModel>& unitModel = summon->EnemyUnits[index];
        // The unit gets no pop point, so SetGroundPosition places the enemy by the slot's
        // PopPosition instead.
        const auto unit = Make<EnemyUnitState>(unitModel, nullptr);
        const int32_t id = unitModel->EnemyUniqueIds.empty() ? 0 : unitModel->EnemyUniqueIds.front();
        const auto slot = Make<EnemyPopState>(unit, id, masterSlot, false);
        unit->PopStates.push_back(slot);
        masterSlot->AddSummonEnemy(slot);
        // The offsets may be fewer than the units: with three units and two offsets, the unit at
        // index 2 gets a zero offset and appears at the master's position.
        const Vector3 offset =
            index < static_cast<int32_t>(summon->OffsetPositions.size()) ? summon->OffsetPositions[index] : Vector3{};
        co_await DoSummonEnemy(slot, baseTransform, offset);
        ++m_SummonEnemyCount;
        // Stops at the limit even in the middle of a record. With 19 summons counted and three
        // units to bring, the first makes 20 and the loop ends; onComplete is still called.
        if (m_SummonEnemyCount > MAX_SUMMON_ENEMY_COUNT - 1 || index == 0) {
            break;
        }
        --index;
        if (interval > 0) {
            float remaining = interval;
            // Counts the interval down frame by frame, so that a release can cut it short. Zero
            // still waits: an interval of 0.5 at 0.25 seconds a frame leaves 0.25, 0 and -0.25,
            // which makes three frames.
            while (remaining >= 0) {
                if (m_IsReleaseExecute) {
                    // This way out lowers the counter that ReleaseAll waits on, and leaves
                    // onComplete uncalled.
                    --m_SummonExecuteCount;
                    co_return;
                }
                co_await NextFrame();
                remaining -= Engine::Clock::DeltaTime();
            }
        }
    }
    --m_SummonExecuteCount;
    onComplete(masterSlot);
}

// Finds a place for one summon beside its master and creates it there. The offset is turned by the
// master's rotation, so an offset along z follows the way the master faces.
Routine EnemyManager::DoSummonEnemy(Ptr<EnemyPopState> slot, Handle<Transform> baseTransform, Vector3 offsetPos) {
    if (!baseTransform) {
        co_return;
    }
    const Vector3 origin = baseTransform->Position() + Vector3{0, GROUND_RAYCAST_ADD_HEIGHT, 0};
    const Vector3 direction = baseTransform->Rotation() * offsetPos;
    Vector3 target = origin + direction;
    const float length = direction.Magnitude();
    // A zero offset has no direction, and dividing by its length below would give no usable ray.
    if (length > 0) {
        // Walls, ground and bodies stop the offset; attack volumes, traps and event areas, which nobody bumps into,
        // do not.
        if (const auto hit = Engine::Physics::Raycast({origin, direction / length}, length, {.hitTriggers = false})) {
            // Stops one unit short of the obstacle, so that the enemy does not stand in it. With
            // an offset of 3 and a wall 2 ahead, the target lies 1 ahead of the master.
            target = hit->point - direction / length;
        }
    }
    // A vanished slot may come back; a slot that never popped must be alive or flagged as
    // defeated. A slot that is popping or already out is refused, so it does not get a second
    // body.
    const bool canCreate = slot->PopState == PopStateType::Vanished ||
                           (slot->PopState == PopStateType::None && (!slot->IsDead || slot->IsDefeat));
    if (!canCreate) {
        co_return;
    }
    slot->PopPosition = target;
    slot->Reset();
    co_await CreateEnemy(slot, onEnemyCreated, true);
}

// Escapes and vanishes.

Routine EnemyManager::DoEscapeEnemy(Ptr<EnemyPopState> slot, Handle<Character> character) {
    // The body is fixed now, so the effect, the invincibility and the release all concern the same
    // character, whatever the slot holds after the wait.
    const Handle<Character> enemy = character ? character : slot->Enemy;
    // Held up for the whole wait, so ReleaseAll and the group replacement do not go on before this
    // enemy is released.
    ++m_CoroutineCount;
    if (enemy) {
        if (const Ptr<InvincibleModule> invincible = enemy->GetModule<InvincibleModule>()) {
            invincible->AddInvincibleCount(InvincibleType::Other);
        }
        if (EffectManager::IsValid()) {
            EffectManager::I()->Play(InGameEffectDefine::NEW_ENEMY_POP_HASH, enemy->RootTransform()->Position());
        }
    }
    co_await WaitSeconds(VANISH_EFFECT_TIME);
    // Half a second has passed, so the handle is tested again. The count added above is taken back
    // before the release, since the body may go to the pool and would carry it into its next use.
    if (enemy) {
        if (const Ptr<InvincibleModule> invincible = enemy->GetModule<InvincibleModule>()) {
            invincible->SubInvincibleCount(InvincibleType::Other);
        }
    }
    DestroyEnemy(slot, enemy);
    --m_CoroutineCount;
}

Routine EnemyManager::VanishWaiting() {
    while (!m_WaitingVanishes.empty() || !m_StrayVanishes.empty()) {
        co_await NextFrame();
        // A vanish may ask for more: they join the ends of the lists, which the indices walk past none of unseen.
        // Meanwhile a warp may have vanished a slot at once and streaming brought it back: that life stays.
        const double now = Engine::Clock::Time();
        std::size_t strays = 0;
        // The walk stops at the first stray that is not yet due, so it relies on the list being in
        // order of Due.
        while (strays < m_StrayVanishes.size() && m_StrayVanishes[strays].Due <= now) {
            // The slot is copied out, not referenced: a vanish may add to this list and move its
            // elements.
            const Ptr<EnemyPopState> slot = m_StrayVanishes[strays++].Slot;
            if (!m_FrameVanishes.Take()) {
                // The stray keeps its share of m_CoroutineCount while it changes lists, and the
                // second loop gives it back. With room for eight and ten strays due, eight vanish
                // here and two go to the end of the line.
                m_WaitingVanishes.push_back(slot);
                continue;
            }
            if (slot->PopState == PopStateType::Vanishing) {
                VanishEnemy(slot);
            }
            // Lowered even if the slot was skipped, because the request is settled either way.
            // Otherwise ReleaseAll would go on waiting for it.
            --m_CoroutineCount;
        }
        m_StrayVanishes.erase(m_StrayVanishes.begin(), m_StrayVanishes.begin() + static_cast<std::ptrdiff_t>(strays));
        std::size_t done = 0;
        // The size is tested first, so that an empty line does not use up any of the frame's
        // allowance.
        while (done < m_WaitingVanishes.size() && m_FrameVanishes.Take()) {
            const Ptr<EnemyPopState> slot = m_WaitingVanishes[done++];
            if (slot->PopState == PopStateType::Vanishing) {
                VanishEnemy(slot);
            }
            --m_CoroutineCount;
        }
        m_WaitingVanishes.erase(m_WaitingVanishes.begin(),
                                m_WaitingVanishes.begin() + static_cast<std::ptrdiff_t>(done));
    }
}

// Event and forced pops.

Routine EnemyManager::EventEnemyGroupPop(int32_t groupNo, Action<Ptr<EnemyGroupState>> onComplete) {
    const Ptr<EnemyGroupState> group = FindGroup(groupNo, false);
    if (group) {
        co_await EventEnemyGroupPop(group);
    }
    onComplete(group);
}

// Pops the groups one after the other, in the order of the manager's list and not in that of the
// numbers given.
Routine EnemyManager::EventEnemyGroupPop(std::vector<int32_t> groupNos) {
    const std::vector<Ptr<EnemyGroupState>> groups = m_EnemyGroupStateList;
    for (const Ptr<EnemyGroupState>& group : groups) {
        const auto found = std::ranges::find(groupNos, group->EnemyGroupModel->No);
        if (found == groupNos.end()) {
            continue;
        }
        // Each number is used up by the first group that carries it, so a second group with the
        // same number pops only if the number was given twice.
        groupNos.erase(found);
        co_await EventEnemyGroupPop(group);
    }
}

Routine EnemyManager::EventEnemyGroupPop(Ptr<EnemyGroupState> group) {
    // Groups with a PopType value of 1 or less are not popped by events, and a group that is
    // already out is left alone.
    if (!group || static_cast<int32_t>(group->EnemyGroupModel->PopType) <= 1 || group->IsPop) {
        co_return;
    }
    // Set before the first wait, so a second request that arrives during the creations returns
    // above.
    group->IsPop = true;
    const std::vector<Ptr<EnemyPopPointState>> points = group->PopPointList;
    for (const Ptr<EnemyPopPointState>& point : points) {
        const PopStates slots = point->EnemyPopStateList;
        for (const Ptr<EnemyPopState>& slot : slots) {
            if (slot->IsDead) {
                // The group comes back whole: the slot, its point and its group live again.
                slot->Revive();
            }
            // Each enemy is awaited before the next one starts. The empty callback means that
            // onEnemyCreated is not raised for them, but CreateEnemy still raises onCreateEnemy.
            co_await CreateEnemy(slot, {}, true);
        }
    }
}

Routine EnemyManager::ForceEnemyGroupPop(int32_t groupNo, bool visible, InvincibleType invincibleType,
                                         Action<Ptr<EnemyGroupState>> onComplete) {
    // Forced pops are for maps without streaming. The caller gets null here, just as for an
    // unknown number.
    if (IsAutoPopVanish) {
        onComplete(nullptr);
        co_return;
    }
    const Ptr<EnemyGroupState> group = FindGroup(groupNo, false);
    if (group) {
        co_await ForceEnemyGroupPop(group, visible, invincibleType);
    }
    onComplete(group);
}

// Completes a group that is already marked as popped by creating the enemies that have not come
// out yet. It does not set IsPop itself.
Routine EnemyManager::ForceEnemyGroupPop(Ptr<EnemyGroupState> group, bool visible, InvincibleType invincibleType) {
    if (!group || !group->IsPop) {
        co_return;
    }
    // Takes the place of onEnemyCreated for these enemies. It hides them and adds an invincible
    // count if asked; this routine undoes neither.
    const CreatedCallback onCreated = {
        this, [visible, invincibleType](const Ptr<EnemyPopState>& slot, bool) {
            if (!slot->Enemy) {
                return;
            }
            if (!visible) {
                if (const Ptr<CharacterRenderer> renderer = slot->Enemy->GetCharacterRenderer()) {
                    renderer->SetVisible(false);
                }
            }
            if (invincibleType != InvincibleType::None) {
                if (const Ptr<InvincibleModule> invincible = slot->Enemy->GetModule<InvincibleModule>()) {
                    invincible->AddInvincibleCount(invincibleType);
                }
            }
        }};
    const std::vector<Ptr<EnemyPopPointState>> points = group->PopPointList;
    for (const Ptr<EnemyPopPointState>& point : points) {
        if (point->IsAnnihilate) {
            continue;
        }
        const PopStates slots = point->EnemyPopStateList;
        for (const Ptr<EnemyPopState>& slot : slots) {
            // Only living slots that were never out are created. Those that are popping, out or
            // vanished are passed over, so a repeated call does not double an enemy.
            if (!slot->IsDead && slot->PopState == PopStateType::None) {
                co_await CreateEnemy(slot, onCreated, true);
            }
        }
    }
}

// Replacement of groups in free-walk fields.

Routine EnemyManager::ReplaceEnemyGroupNotInBattle() {
    std::set<int32_t> inBattle;
    for (const Ptr<EnemyPopState>& slot : m_EnemyList) {
        if (slot->Enemy && slot->EnemyUnitModel()) {
            const Ptr<Targeting> targeting = slot->Enemy->GetTargeting();
            // One enemy with a target is enough to mark its whole group as in battle.
            if (targeting && targeting->TargetCharacter()) {
                inBattle.insert(slot->EnemyUnitModel()->GroupNo);
            }
        }
    }
    std::vector<int32_t> numbers;
    std::vector<Ptr<EnemyGroupState>> groups;
    const auto take = [&](const Ptr<EnemyGroupState>& group, bool escape) {
        numbers.push_back(group->EnemyGroupModel->No);
        groups.push_back(group);
        // Changes the group's own record. ReleaseEnemy reads this value, and at 0 it does not add
        // a new merge gimmick to the group.
        group->EnemyGroupModel->RepopTime = 0;
        if (!escape) {
            return;
        }
        for (auto point = group->PopPointList.rbegin(); point != group->PopPointList.rend(); ++point) {
            if ((*point)->IsAnnihilate) {
                continue;
            }
            // The slots are copied, so that what an escape does to the point's list cannot disturb
            // the walk.
            const PopStates slots = (*point)->EnemyPopStateList;
            for (const Ptr<EnemyPopState>& slot : slots) {
                if (!slot->IsDead) {
                    slot->OnEscapeEnemy(false);
                }
            }
        }
    };
    const std::vector<Ptr<EnemyGroupState>> all = m_EnemyGroupStateList;
    for (auto group = all.rbegin(); group != all.rend(); ++group) {
        // A group with a merge gimmick still on the map is left out, as are groups that are not
        // out or are in battle.
        if ((*group)->IsPop && !(*group)->IsExistMergeGimmick() && !inBattle.contains((*group)->EnemyGroupModel->No)) {
            take(*group, true);
        }
    }
    if (groups.empty()) {
        co_return;
    }
    // The escapes started above hold this counter up until their effect is over and the bodies are
    // released.
    while (m_CoroutineCount > 0) {
        co_await NextFrame();
    }
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        co_await (*group)->WaitDefeatGroup();
    }
    // ReleaseAll may have run during the waits and clears this flag; the groups taken are then no
    // longer part of the population.
    if (IsInitalized) {
        RepopEnemyGroups(numbers, groups);
    }
}

// Replaces groups that have lost an enemy or that wait for their re-spawn, whether or not they are
// in battle. Complete groups stay as they are.
Routine EnemyManager::ReplaceMissingEnemyGroup() {
    std::vector<int32_t> numbers;
    std::vector<Ptr<EnemyGroupState>> groups;
    const std::vector<Ptr<EnemyGroupState>> all = m_EnemyGroupStateList;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const Ptr<EnemyGroupState>& group = *it;
        // The living rest of an incomplete group escapes too, so that the group comes back as a
        // whole.
        if (group->IsPop && !group->IsExistMergeGimmick() && group->IsDeadEnemy()) {
            numbers.push_back(group->EnemyGroupModel->No);
            groups.push_back(group);
            group->EnemyGroupModel->RepopTime = 0;
            for (auto point = group->PopPointList.rbegin(); point != group->PopPointList.rend(); ++point) {
                if ((*point)->IsAnnihilate) {
                    continue;
                }
                const PopStates slots = (*point)->EnemyPopStateList;
                for (const Ptr<EnemyPopState>& slot : slots) {
                    if (!slot->IsDead) {
                        slot->OnEscapeEnemy(false);
                    }
                }
            }
        } else if (group->IsWaitRepop()) {
            // The group's own re-spawn is called off, since the server's answer now brings it
            // back; otherwise both could pop it.
            group->CancelRepop();
            numbers.push_back(group->EnemyGroupModel->No);
            groups.push_back(group);
        }
    }
    if (groups.empty()) {
        co_return;
    }
    while (m_CoroutineCount > 0) {
        co_await NextFrame();
    }
    // The loop may erase from groups, so it walks a copy.
    const std::vector<Ptr<EnemyGroupState>> taken = groups;
    for (auto group = taken.rbegin(); group != taken.rend(); ++group) {
        co_await (*group)->WaitDefeatGroup();
        // Tested only after the wait, since the group's state can change during it. A group that
        // now waits for a merge gimmick is not replaced.
        if ((*group)->IsWaitMergeGimmick) {
            const auto at = std::ranges::find(groups, *group);
            if (at != groups.end()) {
                // The two lists run in parallel, so both lose the same index. With numbers 4, 7, 9
                // and the second group waiting, index 1 goes from each and 4 and 9 are asked for.
                numbers.erase(numbers.begin() + (at - groups.begin()));
                groups.erase(at);
            }
        }
    }
    if (IsInitalized) {
        RepopEnemyGroups(numbers, groups);
    }
}

// Asks the server for new records of these groups and re-spawns each group that gets one. It
// returns at once; the groups come back when the answer arrives. Nothing is sent for an empty
// list, once the quest's completion is set, or without the quest or network manager.
void EnemyManager::RepopEnemyGroups(std::vector<int32_t> repopGroupNoList,
                                    std::vector<Ptr<EnemyGroupState>> repopGroupStateList) {
    if (repopGroupNoList.empty() || !QuestManager::IsValid() || QuestManager::I()->IsSetCompleteQuestStatus() ||
        !NetworkManager::IsValid()) {
        return;
    }
    const Ptr<FreeWalkQuestRepopEnemyGroupsApi> api =
        QuestManager::I()->CreateFreeWalkRepopEnemyPayoffApi(repopGroupNoList);
    const auto answer = NetworkManager::I()->Request(api, false);
    QuestManager::I()->UpdateFreeWalkQuestObtainRewards();
    // Only a successful answer is handled, so after a failed request the groups are not re-spawned
    // from here.
    answer->ObserveSuccess(Action<Ptr<FreeWalkQuestRepopEnemyGroupsResponse>>(
        {this,
         [states = std::move(repopGroupStateList)](const Ptr<FreeWalkQuestRepopEnemyGroupsResponse>& response) mutable {
             if (!response) {
                 return;
             }
             for (const Ptr<MapEnemyGroupModel>& record : response->MapEnemyGroups) {
                 // Records are matched by group number, not by position. A null record matches
                 // nothing and is passed over.
                 const auto found = std::ranges::find_if(states, [&](const Ptr<EnemyGroupState>& group) {
                     return record && group->EnemyGroupModel->No == record->No;
                 });
                 if (found == states.end()) {
                     continue;
                 }
                 const Ptr<EnemyGroupState> group = *found;
                 // Taken off the list so that a second record with the same number does not
                 // re-spawn the group again. What remains after the loop is the groups without a
                 // record.
                 states.erase(found);
                 group->RepopExecute(record);
             }
             for (const Ptr<EnemyGroupState>& left : states) {
                 Log().Warning("The re-spawn answer has no record for group {0}: it stays annihilated",
                               left->EnemyGroupModel->No);
             }
         }}));
}

} // namespace Velk
