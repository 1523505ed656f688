/*
 * Brings enemies in and out of the map around the player. Initialize turns the map's records into
 * groups, points and slots and fills the pool, and InitialPop then brings in the first enemies.
 * From then on UpdateStep follows the player from cell to cell, and PopEnemy and VanishEnemy move
 * a slot by its PopState, which decides whether a request acts at once, waits in a queue or
 * cancels an opposite one. Without IsAutoPopVanish the cells are not followed, and groups come and
 * go through the manual calls.
 */
#include "actors/enemies/EnemyManager.h"
#include "framework/logging/LogContext.h"

#include "actors/ai/director/AIDirector.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/DivideArea.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemySetup.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "combat/boss/BossBattle.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/Clock.h"
#include "ingame/map/MapEnemyPopPointModelExtensions.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"

namespace Velk {

VELK_REGISTER(EnemyManager) {}

Logging::LogContext& EnemyManager::Log() {
    static Logging::LogContext& context = VelkLog::Base().CreateContext("enemy");
    return context;
}

EnemyManager::EnemyManager() : m_EnemyInstancePool(Make<EnemyInstancePool>()), m_EnemySetup(Make<EnemySetupSingle>()) {
    m_PopQueue.reserve(32);
    m_HeldPops.reserve(32);
    m_VanishQueue.reserve(16);
    m_WaitingVanishes.reserve(64);
    m_StrayVanishes.reserve(64);
}

EnemyManager::~EnemyManager() = default;

void EnemyManager::Init() {
    m_EnemyAreaSize = ENEMY_AREA_SIZE;
    if (!m_AIDirector) {
        m_AIDirector = Make<AI::AIDirector>();
        m_AIDirector->Initialize();
    }
    if (!onEnemyCreated) {
        onEnemyCreated = DefaultCreated();
    }
}

void EnemyManager::OnRelease() {
    onDeadEnemyGroup.Clear();
    onCreateEnemy.Clear();
    onHpEmptyEnemy.Clear();
    onEnemyCreated.Clear();
    for (const Ptr<EnemyGroupState>& group : m_EnemyGroupStateList) {
        group->Release();
    }
    m_EnemyGroupStateList.clear();
    m_EnemyPopPointMap.clear();
    m_PopQueue.clear();
    m_HeldPops.clear();
    m_VanishQueue.clear();
    m_WaitingVanishes.clear();
    m_StrayVanishes.clear();
    m_EnemyGroupSuddenList.clear();
    m_SuddenEnemyGroupState = nullptr;
    m_EnemyList.clear();
    if (m_AIDirector) {
        m_AIDirector->CacheClear();
        m_AIDirector = nullptr;
    }
}

EnemyManager::CreatedCallback EnemyManager::DefaultCreated() {
    return {this, [this](const Ptr<EnemyPopState>& slot, bool isPopEffect) { OnEnemyCreated(slot, isPopEffect); }};
}

int32_t EnemyManager::LiveEnemyCount() const {
    return static_cast<int32_t>(std::ranges::count_if(
        m_EnemyList, [](const Ptr<EnemyPopState>& slot) { return slot->Enemy && !slot->IsDead; }));
}

// The frame.

void EnemyManager::UpdateStep() {
    // Held pops were already asked for and just lacked a share of the frame, so they go on in a
    // pause, without groups or without a player, while streaming and the rest of the queue wait.
    if (IsPause || m_EnemyGroupStateList.empty() || !CharacterManager::IsValid() || IsPauseForInGameSetup) {
        ExecuteHeldPops();
        return;
    }
    const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter();
    if (!player) {
        ExecuteHeldPops();
        return;
    }
    if (IsAutoPopVanish) {
        m_EnemyPopTimer += Engine::Clock::DeltaTime();
        if (m_EnemyPopTimer > ENEMY_POP_TIMER_INTERVAL) {
            m_EnemyPopTimer = 0;
            const Vector3 position = player->RootTransform()->Position();
            // The squared distance is compared, so a move under 0.00001 units since the last check
            // counts as standing still and skips the cell and sudden group checks.
            if ((position - m_PlayerPosition).SqrMagnitude() >= 1e-10f) {
                m_PlayerPosition = position;
                UpdatePop(false);
                CheckSuddenEnemyGroup();
            }
        }
    }
    ExecutePopQueue(m_PopQueue, onEnemyCreated);
}

void EnemyManager::AfterFrameStep() {
    if (m_AIDirector && !IsPause) {
        m_AIDirector->LateUpdate();
    }
}

// Set-up.

void EnemyManager::AddUniqueEnemyUnitList(std::vector<Ptr<EnemyUnitModel>>& list, const Ptr<EnemyUnitModel>& unit) {
    // Keeps the first unit of each enemy id, in the order met, and drops null units and negative
    // ids. The pool relies on this: it reads the units without a null check and would build one
    // more actor for a duplicate.
    if (!unit || std::ranges::any_of(list, [&](const Ptr<EnemyUnitModel>& u) { return u->EnemyId == unit->EnemyId; })) {
        return;
    }
    if (unit->EnemyId >= 0) {
        list.push_back(unit);
    }
}

void EnemyManager::BuildGroup(const Ptr<MapEnemyGroupModel>& record, std::vector<Ptr<EnemyUnitModel>>& distinctUnits) {
    const auto group = Make<EnemyGroupState>(record);
    m_EnemyGroupStateList.push_back(group);
    // IsPop means that the group is open to popping, not that its enemies stand on the map. With
    // streaming, Default groups open at once, Sudden ones wait in their own list for
    // CheckSuddenEnemyGroup, and others wait for a call that opens them; without it, all but Event
    // groups are open.
    if (IsAutoPopVanish) {
        group->IsPop = record->PopType == EnemyGroupPopType::Default;
        if (record->PopType == EnemyGroupPopType::Sudden) {
            m_EnemyGroupSuddenList.push_back(group);
        }
    } else {
        group->IsPop = record->PopType != EnemyGroupPopType::Event;
    }
    group->GroupAI = Make<AI::GroupAI>(record->No);
    group->GroupAI->Initialize();
    const bool useFreeWalk = QuestManager::IsValid() && QuestManager::I()->IsFreeWalkQuest();
    const bool isBoss = EnemyGroupBehaviourExtensions::IsBoss(record->Behavior);
    for (const Ptr<MapEnemyPopPointModel>& pointRecord : record->MapEnemyPopPoints) {
        if (!pointRecord) {
            continue;
        }
        const auto point = Make<EnemyPopPointState>(pointRecord, group);
        // The cell is fixed here from the world position. If m_EnemyAreaSize changed afterwards,
        // UpdatePop would look for the point under another hash.
        const Vector3 world = MapEnemyPopPointModelExtensions::GetPosition(*pointRecord);
        point->AreaHash = DivideArea::GetAreaHash(world.x, world.z, m_EnemyAreaSize);
        group->PopPointList.push_back(point);
        point->BuildUnits(isBoss);
        for (const Ptr<EnemyUnitModel>& unit : pointRecord->EnemyUnits) {
            AddUniqueEnemyUnitList(distinctUnits, unit);
            if (!unit) {
                continue;
            }
            // Summoned kinds join the list so that the pool has them before the first summon. One
            // level is followed: what a summoned unit could summon itself is not added from here.
            for (const Ptr<SummonModel>& summon : unit->Summons) {
                if (!summon) {
                    continue;
                }
                for (const Ptr<EnemyUnitModel>& summoned : summon->EnemyUnits) {
                    AddUniqueEnemyUnitList(distinctUnits, summoned);
                }
            }
        }
        // A point of a closed group stays out of the map of cells until a later call registers it,
        // so streaming does not find it.
        if (group->IsPop && !point->EnemyPopStateList.empty()) {
            AddPopPointMap(point);
        }
        if (useFreeWalk) {
            QuestManager::I()->AddFreeWalkCutInTargetEnemy(pointRecord->EnemyUnits);
        }
    }
}

Routine EnemyManager::Initialize(std::vector<Ptr<MapEnemyGroupModel>> records, Vector3 start, Ptr<IEnemySetup> setup,
                                 bool isAutoPopVanish, bool isNoDrop) {
    m_EnemySetup = setup ? setup : Make<EnemySetupSingle>();
    IsNoDrop = isNoDrop;
    co_await ReleaseAll(false);
    if (m_AIDirector) {
        m_AIDirector->Reset();
    }
    // BuildGroup reads each record without a null check. With none left there is nothing to pop,
    // so the manager counts as ready here, and the pool and IsAutoPopVanish stay as they were.
    std::erase(records, nullptr);
    if (records.empty()) {
        IsInitalized = true;
        co_return;
    }
    // Set before the loop, as BuildGroup decides by it which groups are open.
    IsAutoPopVanish = isAutoPopVanish;
    std::vector<Ptr<EnemyUnitModel>> distinctUnits;
    for (const Ptr<MapEnemyGroupModel>& record : records) {
        BuildGroup(record, distinctUnits);
    }
    if (QuestManager::IsValid() && QuestManager::I()->IsFreeWalkQuest()) {
        QuestManager::I()->SetupFreeWalkCutInManySameEnemyPop(distinctUnits);
    }
    // The new pool takes what it can from the old one before ClearCache destroys the rest. In the
    // other order the actors to be reused would be gone.
    const auto pool = Make<EnemyInstancePool>();
    co_await pool->PrepareCache(distinctUnits, m_EnemyInstancePool);
    ClearCache();
    m_EnemyInstancePool = pool;
    m_PlayerPosition = start;
}

Routine EnemyManager::Initialize(std::vector<Ptr<MapEnemyGroupModel>> records, Vector3 start, bool isAutoPopVanish,
                                 bool isNoDrop) {
    co_await Initialize(std::move(records), start, Make<EnemySetupSingle>(), isAutoPopVanish, isNoDrop);
}

Routine EnemyManager::InitialPop() {
    if (IsAutoPopVanish) {
        // A forced pop passes by the limits on loads and on starts per frame, so the enemies
        // around the start come in together.
        UpdatePop(true);
        co_await WaitEnemyPop();
    }
    IsInitalized = true;
}

Routine EnemyManager::WaitEnemyPop(Action<> onComplete) {
    // Watches creations under way, not m_PopQueue: a slot that still waits its turn does not hold
    // this up.
    while (m_PoppingCount > 0) {
        co_await NextFrame();
    }
    onComplete();
}

void EnemyManager::ClearCache() {
    if (m_EnemyInstancePool) {
        m_EnemyInstancePool->Destroy();
    }
    for (const Handle<Character>& body : m_EnemyDefeatObjectList) {
        if (body) {
            Destroy(body->GetSceneObject());
        }
    }
    m_EnemyDefeatObjectList.clear();
}

// Streaming.

void EnemyManager::UpdatePop(bool isAllPop) {
    const int32_t cx = DivideArea::CellIndex(m_PlayerPosition.x, m_EnemyAreaSize);
    const int32_t cz = DivideArea::CellIndex(m_PlayerPosition.z, m_EnemyAreaSize);
    const uint32_t key = DivideArea::GetAreaHash(cx, cz);
    if (key == m_PopEnemyHash) {
        return;
    }
    const auto offsetX = [](int n) { return static_cast<int32_t>(DivideArea::AreaOffsetList[n].x); };
    const auto offsetZ = [](int n) { return static_cast<int32_t>(DivideArea::AreaOffsetList[n].y); };
    // A jump is the first call or a move of more than one cell on an axis: from (4, 4) to (6, 4)
    // is a jump, to (5, 5) is a step. The 64-bit difference cannot overflow for cells far apart.
    const bool isJump = m_PopEnemyHash == NO_AREA_HASH || std::abs(int64_t{cx} - m_PopEnemyHashX) > 1 ||
                        std::abs(int64_t{cz} - m_PopEnemyHashZ) > 1;
    if (isJump) {
        VanishAll(false, false);
        PopEnemyArea(key, isAllPop);
        for (int n = 0; n < 8; ++n) {
            PopEnemyArea(DivideArea::GetAreaHash(cx + offsetX(n), cz + offsetZ(n)), isAllPop);
        }
    } else {
        // The step picks a direction d, and 7 - d is the opposite one. Cells to leave are counted
        // from the old centre and cells to enter from the new: with x going from 4 to 5 and z
        // unchanged, AreaIdList is read at [2][1], and the block of x 3 to 5 becomes 4 to 6, so x
        // = 3 vanishes and x = 6 pops.
        const int d = DivideArea::AreaIdList[cx - m_PopEnemyHashX + 1][cz - m_PopEnemyHashZ + 1];
        for (const int n : DivideArea::DirectionAreaIdList[7 - d]) {
            VanishEnemyArea(DivideArea::GetAreaHash(m_PopEnemyHashX + offsetX(n), m_PopEnemyHashZ + offsetZ(n)));
        }
        for (const int n : DivideArea::DirectionAreaIdList[d]) {
            PopEnemyArea(DivideArea::GetAreaHash(cx + offsetX(n), cz + offsetZ(n)), isAllPop);
        }
    }
    // Stored last, since the step above still needs the old cell.
    m_PopEnemyHash = key;
    m_PopEnemyHashX = cx;
    m_PopEnemyHashZ = cz;
}

void EnemyManager::PopEnemyArea(uint32_t areaHash, bool isAllPop) {
    const auto found = m_EnemyPopPointMap.find(areaHash);
    if (found == m_EnemyPopPointMap.end()) {
        return;
    }
    // A copy: a boss point leaves the list during the walk.
    const std::vector<Ptr<EnemyPopPointState>> points = found->second;
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        if ((*point)->IsAnnihilate) {
            continue;
        }
        const PopStates slots = (*point)->EnemyPopStateList;
        for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
            if (!(*slot)->IsDead) {
                PopEnemy(*slot, m_PopQueue, m_VanishQueue, onEnemyCreated, isAllPop);
            }
        }
        const Ptr<EnemyGroupState> group = (*point)->EnemyGroupState();
        // A boss point pops through streaming once: out of the map, it is neither popped again nor
        // vanished by its cell when the player walks away, unless it is registered anew.
        if (group && EnemyGroupBehaviourExtensions::IsBoss(group->EnemyGroupModel->Behavior)) {
            std::erase(found->second, *point);
        }
    }
    if (found->second.empty()) {
        m_EnemyPopPointMap.erase(found);
    }
}

void EnemyManager::VanishEnemyArea(uint32_t areaHash) {
    const auto found = m_EnemyPopPointMap.find(areaHash);
    if (found == m_EnemyPopPointMap.end()) {
        return;
    }
    const std::vector<Ptr<EnemyPopPointState>> points = found->second;
    for (const Ptr<EnemyPopPointState>& point : points) {
        if (point->IsAnnihilate) {
            continue;
        }
        const PopStates slots = point->EnemyPopStateList;
        for (const Ptr<EnemyPopState>& slot : slots) {
            if (!slot->IsDead) {
                VanishEnemy(slot, m_PopQueue, m_VanishQueue, false);
            }
        }
    }
}

void EnemyManager::AddPop() {
    // Asks for all nine cells without looking at m_PopEnemyHash, since UpdatePop returns early
    // while the player stays in one cell. Slots that already stand are left alone by PopEnemy.
    const int32_t cx = DivideArea::CellIndex(m_PlayerPosition.x, m_EnemyAreaSize);
    const int32_t cz = DivideArea::CellIndex(m_PlayerPosition.z, m_EnemyAreaSize);
    PopEnemyArea(DivideArea::GetAreaHash(cx, cz), false);
    for (const Vector2& offset : DivideArea::AreaOffsetList) {
        PopEnemyArea(DivideArea::GetAreaHash(cx + static_cast<int32_t>(offset.x), cz + static_cast<int32_t>(offset.y)),
                     false);
    }
}

void EnemyManager::StartCreateEnemy(const Ptr<EnemyPopState>& slot, const CreatedCallback& onCreated, bool isEffect) {
    StartRoutine(CreateEnemy(slot, onCreated, isEffect));
}

void EnemyManager::PopEnemy(const Ptr<EnemyPopState>& slot, PopStates& popQueue, PopStates& vanishQueue,
                            const CreatedCallback& onCreated, bool isForce) {
    // A slot that stands needs nothing. For one still loading, a pending vanish is dropped, so the
    // latest request wins.
    switch (slot->PopState) {
    case PopStateType::Popped:
        return;
    case PopStateType::Popping:
        std::erase(vanishQueue, slot);
        return;
    default:
        break;
    }
    if (std::ranges::find(popQueue, slot) != popQueue.end()) {
        return;
    }
    // A vanishing slot waits even when forced, because its old body is still on the way out.
    // Unforced pops also wait while enough loads are under way.
    if (slot->PopState == PopStateType::Vanishing || (!isForce && m_PoppingCount >= FRAME_ENEMY_POP_COUNT)) {
        popQueue.push_back(slot);
        return;
    }
    // Take spends one of the frame's starts, so it comes after the other checks. A slot held up by
    // this alone goes on both m_PopQueue and m_HeldPops, which lets ExecuteHeldPops start it even
    // in a pause.
    if (!isForce && !m_FramePops.Take()) {
        popQueue.push_back(slot);
        if (&popQueue == &m_PopQueue) {
            m_HeldPops.push_back(slot);
        }
        return;
    }
    StartCreateEnemy(slot, onCreated, !isForce);
}

bool EnemyManager::TakePopStart() {
    // The order matters: a full load count must not spend one of the frame's starts.
    return m_PoppingCount < FRAME_ENEMY_POP_COUNT && m_FramePops.Take();
}

// Starts held slots in the order they were asked for, as long as loads and the frame's starts
// allow. ExecutePopQueue is stricter and starts nothing while a creation is under way.
void EnemyManager::ExecuteHeldPops() {
    // A held slot that has left the queue was cancelled, or created by the queue's own walk.
    std::erase_if(m_HeldPops, [this](const Ptr<EnemyPopState>& slot) {
        return std::ranges::find(m_PopQueue, slot) == m_PopQueue.end();
    });
    while (!m_HeldPops.empty()) {
        if (m_PoppingCount >= FRAME_ENEMY_POP_COUNT) {
            // A load is in flight: the rest wait in the queue as any pop asked for meanwhile would.
            m_HeldPops.clear();
            return;
        }
        if (!m_FramePops.Take()) {
            return;
        }
        const Ptr<EnemyPopState> slot = m_HeldPops.front();
        // Taken out of both lists before the creation starts, so that neither can start the slot a
        // second time.
        m_HeldPops.erase(m_HeldPops.begin());
        std::erase(m_PopQueue, slot);
        StartCreateEnemy(slot, onEnemyCreated, true);
    }
}

// Takes a slot away by its state. With no body, or one already leaving, this just cancels a queued
// pop; one still loading is marked in the vanish queue and goes when OnEnemyCreated finds it
// there. Past these checks the slot has popped.
void EnemyManager::VanishEnemy(const Ptr<EnemyPopState>& slot, PopStates& popQueue, PopStates& vanishQueue,
                               bool isImmediate) {
    switch (slot->PopState) {
    case PopStateType::None:
    case PopStateType::Vanishing:
    case PopStateType::Vanished:
        std::erase(popQueue, slot);
        return;
    default:
        break;
    }
    if (std::ranges::find(vanishQueue, slot) != vanishQueue.end()) {
        return;
    }
    if (slot->PopState == PopStateType::Popping) {
        vanishQueue.push_back(slot);
        return;
    }
    // Summons leave before their summoner. Under manual control they vanish instead of being
    // released, and ManualPop asks them back from the summoner's list.
    if (IsAutoPopVanish) {
        ReleaseSummonAllEnemy(slot, nullptr);
    } else {
        VanishSummonAllEnemy(slot, nullptr);
    }
    if (isImmediate) {
        VanishEnemy(slot);
        return;
    }
    // Set before any wait, so that a pop asked for meanwhile is queued rather than started beside
    // the old body.
    slot->PopState = PopStateType::Vanishing;
    if (IsMoveStartPosition(slot)) {
        if (EffectManager::IsValid()) {
            EffectManager::I()->Play(InGameEffectDefine::NEW_ENEMY_POP_HASH, slot->Enemy->RootTransform()->Position());
        }
        ++m_CoroutineCount;
        m_StrayVanishes.push_back({slot, WaitSeconds(VANISH_EFFECT_TIME).Deadline});
        WalkVanishes();
    } else if (m_FrameVanishes.Take()) {
        // One that stands where it popped goes without an effect: at once while the frame has room, else in line.
        VanishEnemy(slot);
    } else {
        ++m_CoroutineCount;
        m_WaitingVanishes.push_back(slot);
        WalkVanishes();
    }
}

void EnemyManager::WalkVanishes() {
    if (!m_VanishWalk.IsRunning()) {
        m_VanishWalk = StartRoutine(VanishWaiting());
    }
}

void EnemyManager::VanishEnemy(const Ptr<EnemyPopState>& slot) {
    if (!slot->Enemy) {
        return;
    }
    ReleaseEnemy(slot, nullptr, true);
    slot->PopState = PopStateType::Vanished;
    slot->Deactivate();
}

// Starts waiting slots while no creation is under way, so loads from the queue do not overlap.
// Vanishing slots are passed over and keep their place: of A vanishing, B and C, with starts to
// spare and no load left running, the walk starts B and C and leaves A, as i stays at 1 while n
// falls from 3 to 1.
void EnemyManager::ExecutePopQueue(PopStates& queue, const CreatedCallback& onCreated) {
    std::size_t n = queue.size();
    std::size_t i = 0;
    while (i < n) {
        if (m_PoppingCount > 0) {
            return;
        }
        const Ptr<EnemyPopState> entry = queue[i];
        if (entry->PopState == PopStateType::Vanishing) {
            ++i;
            continue;
        }
        if (!TakePopStart()) {
            return;
        }
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        std::erase(m_HeldPops, entry);
        --n;
        StartCreateEnemy(entry, onCreated, true);
        // A creation may have changed the queue.
        n = std::min(n, queue.size());
    }
}

void EnemyManager::ExecuteVanishQueue(PopStates& queue) {
    const PopStates entries = queue;
    for (const Ptr<EnemyPopState>& slot : entries) {
        if (slot->PopState != PopStateType::Popping) {
            std::erase(queue, slot);
            VanishEnemy(slot);
        }
    }
}

void EnemyManager::OnEnemyCreated(const Ptr<EnemyPopState>& slot, bool isPopEffect) {
    // A vanish asked for while the slot was loading is carried out now, with no pop effect.
    if (std::ranges::find(m_VanishQueue, slot) != m_VanishQueue.end()) {
        VanishEnemy(slot);
        std::erase(m_VanishQueue, slot);
        return;
    }
    if (slot->Enemy && isPopEffect && EffectManager::IsValid()) {
        EffectManager::I()->Play(InGameEffectDefine::NEW_ENEMY_POP_HASH, slot->Enemy->RootTransform()->Position());
    }
}

void EnemyManager::AddPopPointMap(const Ptr<EnemyPopPointState>& point) {
    std::vector<Ptr<EnemyPopPointState>>& list = m_EnemyPopPointMap[point->AreaHash];
    if (std::ranges::find(list, point) == list.end()) {
        list.push_back(point);
    }
}

void EnemyManager::RemovePopPointMap(const Ptr<EnemyPopPointState>& point) {
    const auto found = m_EnemyPopPointMap.find(point->AreaHash);
    if (found != m_EnemyPopPointMap.end()) {
        std::erase(found->second, point);
    }
}

void EnemyManager::VanishAll(bool isEventEnemy, bool isStopAutoPopVanish) {
    if (isStopAutoPopVanish) {
        IsAutoPopVanish = false;
        for (const Ptr<EnemyGroupState>& group : m_EnemyGroupStateList) {
            if (group->IsWaitRepop()) {
                group->CancelRepop();
            }
        }
    }
    m_PopQueue.clear();
    m_HeldPops.clear();
    for (const Ptr<EnemyGroupState>& group : m_EnemyGroupStateList) {
        if (group->IsAnnihilate) {
            continue;
        }
        // Event and boss groups are spared unless isEventEnemy asks for them, so a jump of the
        // player in UpdatePop leaves their bodies standing.
        if (!isEventEnemy && (group->EnemyGroupModel->PopType == EnemyGroupPopType::Event ||
                              EnemyGroupBehaviourExtensions::IsBoss(group->EnemyGroupModel->Behavior))) {
            continue;
        }
        for (const Ptr<EnemyPopPointState>& point : group->PopPointList) {
            if (point->IsAnnihilate) {
                continue;
            }
            for (const Ptr<EnemyPopState>& slot : point->EnemyPopStateList) {
                if (slot->IsDead) {
                    continue;
                }
                // A loading slot has no body to take yet, so it is marked for OnEnemyCreated. The
                // others go at once, also those still waiting out their effect.
                if (slot->PopState == PopStateType::Popping) {
                    if (std::ranges::find(m_VanishQueue, slot) == m_VanishQueue.end()) {
                        m_VanishQueue.push_back(slot);
                    }
                } else if (slot->PopState == PopStateType::Popped || slot->PopState == PopStateType::Vanishing) {
                    VanishEnemy(slot);
                }
            }
        }
    }
}

bool EnemyManager::IsMoveStartPosition(const Ptr<EnemyPopState>& slot) const {
    if (!slot->Enemy) {
        return false;
    }
    const Vector3 position = slot->Enemy->RootTransform()->Position();
    // Each axis is checked alone and height is ignored, so a fall does not count. An enemy that
    // moved 0.9 times MOVE_CHECK_DISTANCE on both x and z counts as unmoved, though it is about
    // 1.27 times that distance away.
    return std::abs(position.x - slot->PopPosition.x) > MOVE_CHECK_DISTANCE ||
           std::abs(position.z - slot->PopPosition.z) > MOVE_CHECK_DISTANCE;
}

// Groups.

Ptr<EnemyGroupState> EnemyManager::FindGroup(int32_t groupNo, bool fromEnd) const {
    // The direction matters just when groups share a number: from the end, the last one built
    // wins.
    if (fromEnd) {
        for (auto group = m_EnemyGroupStateList.rbegin(); group != m_EnemyGroupStateList.rend(); ++group) {
            if ((*group)->EnemyGroupModel->No == groupNo) {
                return *group;
            }
        }
        return nullptr;
    }
    for (const Ptr<EnemyGroupState>& group : m_EnemyGroupStateList) {
        if (group->EnemyGroupModel->No == groupNo) {
            return group;
        }
    }
    return nullptr;
}

// Opens a closed group to streaming. The result says whether a point had slots to register; the
// group is open either way. Without isAddPop, its points wait until streaming next asks for their
// cells.
bool EnemyManager::OnEnemyGroupPop(const Ptr<EnemyGroupState>& group, bool isAddPop) {
    if (!group || group->IsPop || group->IsAnnihilate) {
        return false;
    }
    bool registered = false;
    for (const Ptr<EnemyPopPointState>& point : group->PopPointList) {
        if (!point->EnemyPopStateList.empty()) {
            AddPopPointMap(point);
            registered = true;
        }
    }
    group->IsPop = true;
    if (registered && isAddPop) {
        AddPop();
    }
    return registered;
}

// Brings in an event group wherever the player is, past the map of cells. Dead slots are revived
// and IsAnnihilate is cleared, so a group beaten before can come again once IsPop is false. Slots
// over the load limit wait in m_PopQueue.
void EnemyManager::OnEventEnemyGroupPop(const Ptr<EnemyGroupState>& group) {
    if (!group || !EnemyGroupPopTypeExtension::IsEventPop(group->EnemyGroupModel->PopType) || group->IsPop) {
        return;
    }
    group->IsPop = true;
    group->IsAnnihilate = false;
    for (const Ptr<EnemyPopPointState>& point : group->PopPointList) {
        const PopStates slots = point->EnemyPopStateList;
        for (const Ptr<EnemyPopState>& slot : slots) {
            if (slot->IsDead) {
                slot->Revive();
            }
            if (m_PoppingCount < FRAME_ENEMY_POP_COUNT) {
                StartCreateEnemy(slot, onEnemyCreated, true);
            } else {
                m_PopQueue.push_back(slot);
            }
        }
    }
}

void EnemyManager::ManualEnemyGroupPop(int32_t groupNo, bool isForce) {
    if (!IsAutoPopVanish) {
        ManualPop(groupNo, isForce);
    }
}

void EnemyManager::ManualPop(int32_t groupNo, bool isForce) {
    if (const Ptr<EnemyGroupState> group = FindGroup(groupNo, true)) {
        ManualPop(group, isForce);
    }
}

void EnemyManager::ManualPop(const Ptr<EnemyGroupState>& group, bool isForce) {
    if (!group || !group->IsPop) {
        return;
    }
    for (auto point = group->PopPointList.rbegin(); point != group->PopPointList.rend(); ++point) {
        if ((*point)->IsAnnihilate) {
            continue;
        }
        const PopStates slots = (*point)->EnemyPopStateList;
        for (const Ptr<EnemyPopState>& slot : slots) {
            if (slot->IsDead) {
                continue;
            }
            // A summoner that vanished under manual control can still have its list, so its live
            // summons are asked back before it. They go by the usual limits even when the group is
            // forced.
            if (slot->PopState == PopStateType::Vanished && slot->SummonEnemyList()) {
                const PopStates summons = *slot->SummonEnemyList();
                for (const Ptr<EnemyPopState>& summon : summons) {
                    if (!summon->IsDead) {
                        PopEnemy(summon, m_PopQueue, m_VanishQueue, onEnemyCreated, false);
                        ++m_SummonEnemyCount;
                    }
                }
            }
            PopEnemy(slot, m_PopQueue, m_VanishQueue, onEnemyCreated, isForce);
        }
    }
}

void EnemyManager::ManualEnemyGroupVanish(int32_t groupNo) {
    if (!IsAutoPopVanish) {
        ManualGroupVanish(groupNo);
    }
}

void EnemyManager::ManualGroupVanish(int32_t groupNo) {
    const Ptr<EnemyGroupState> group = FindGroup(groupNo, true);
    if (!group || !group->IsPop) {
        return;
    }
    for (auto point = group->PopPointList.rbegin(); point != group->PopPointList.rend(); ++point) {
        if ((*point)->IsAnnihilate) {
            continue;
        }
        const PopStates slots = (*point)->EnemyPopStateList;
        for (const Ptr<EnemyPopState>& slot : slots) {
            if (!slot->IsDead) {
                VanishEnemy(slot, m_PopQueue, m_VanishQueue, false);
            }
        }
    }
}

void EnemyManager::Repop(const Ptr<EnemyGroupState>& group) {
    if (!IsAutoPopVanish || !group) {
        return;
    }
    bool registered = false;
    // Points that streaming took out, such as a boss's, must be registered again to be found;
    // AddPop then asks for the cells around the player at once.
    for (const Ptr<EnemyPopPointState>& point : group->PopPointList) {
        if (!point->EnemyPopStateList.empty()) {
            AddPopPointMap(point);
            registered = true;
        }
    }
    if (registered) {
        AddPop();
    }
}

void EnemyManager::CheckSuddenEnemyGroup() {
    if (m_EnemyGroupSuddenList.empty()) {
        return;
    }
    const auto insideFirstPoint = [this](const EnemyGroupState& group) {
        if (group.PopPointList.empty()) {
            return false;
        }
        const MapEnemyPopPointModel& point = *group.PopPointList.front()->EnemyPopPointModel;
        const float dx = m_PlayerPosition.x - point.RelativePosition.x;
        const float dz = m_PlayerPosition.z - point.RelativePosition.z;
        // Flat distance, squared on both sides, with the edge inside: for a radius of 5, a player
        // 3 off in x and 4 in z gives 25 <= 25.
        return dx * dx + dz * dz <= point.Radius * point.Radius;
    };
    // One sudden group runs at a time. Another is looked for only after the current one was let go
    // below, and so at the earliest in the next check.
    if (!m_SuddenEnemyGroupState) {
        for (auto it = m_EnemyGroupSuddenList.rbegin(); it != m_EnemyGroupSuddenList.rend(); ++it) {
            const Ptr<EnemyGroupState> group = *it;
            if (!insideFirstPoint(*group) || group->PopPointList.front()->EnemyPopStateList.empty()) {
                continue;
            }
            const Ptr<EnemyPopState> first = group->PopPointList.front()->EnemyPopStateList.front();
            // Added before the pop, since a body that is ready at once could raise onCreateEnemy
            // within that call.
            first->onCreateEnemy.Add(this, &EnemyManager::OnPopSuddenEnemyGroup);
            OnEventEnemyGroupPop(group);
            m_SuddenEnemyGroupState = group;
            // Out of the list, the group is not started from here again. The walk must end now, as
            // the erase invalidates its iterators.
            std::erase(m_EnemyGroupSuddenList, group);
            return;
        }
        return;
    }
    const EnemyGroupState& current = *m_SuddenEnemyGroupState;
    // The group is let go when it is beaten, the player has left the circle and the first slot's
    // body is gone, so the next sudden group does not come in over the last one.
    if (current.IsAnnihilate && !insideFirstPoint(current) && !current.PopPointList.empty() &&
        !current.PopPointList.front()->EnemyPopStateList.empty() &&
        !current.PopPointList.front()->EnemyPopStateList.front()->Enemy) {
        m_SuddenEnemyGroupState = nullptr;
    }
}

void EnemyManager::OnPopSuddenEnemyGroup(const Ptr<EnemyPopState>& slot) {
    // Removed first, so a later creation in this slot does not start the battle again.
    slot->onCreateEnemy.Remove(this, &EnemyManager::OnPopSuddenEnemyGroup);
    if (slot->Enemy) {
        BossBattle::Create(slot->Enemy)
            ->SetEncountDirectionType(BossBattle::EncountDirectionType::SuddenPop)
            ->ForceEncountDirection()
            ->Start();
    }
}

} // namespace Velk
