#pragma once

#include "actors/enemies/population/EnemyGroupState.h"
#include "engine/core/time/FrameAllowance.h"
#include "engine/math/Vector3.h"
#include "framework/core/Singleton.h"

namespace Nivora::Logging {
class LogContext;
}

namespace Velk {

namespace AI {
class AIDirector;
}
class Character;
class DeadMountMonsterGimmickObject;
class EnemyInstancePool;
class EnemyPopState;
class IEnemySetup;
struct DropItemModel;
struct GeneralItemModel;
enum class InvincibleType : int32_t;

/// Owns the enemy population of the current map. In fields it streams enemies in and out around the player on a
/// grid of area cells; in dungeons and defence quests groups are popped and vanished by hand. It raises the events
/// that quests, the HUD, the mini-map and the result logs follow.
class EnemyManager : public Singleton<EnemyManager> {
public:
    static constexpr float ENEMY_AREA_SIZE = 50.0f;
    static constexpr float ENEMY_POP_TIMER_INTERVAL = 0.3f;
    static constexpr int32_t FRAME_ENEMY_POP_COUNT = 1;
    /// Enemies that streaming brings out of the pool in one frame, and that it puts back: a cell can hold a crowd,
    /// and all of it at once would stall the frame it comes or goes in. The rest follow in the next frames, in order:
    /// a crowd of 240 takes a second at 30 frames a second, and the frame that brings the last eight of it costs about
    /// a sixth more than the next.
    static constexpr int32_t FRAME_ENEMY_READY_POP_COUNT = 8;
    static constexpr int32_t FRAME_ENEMY_VANISH_COUNT = 8;
    static constexpr float ENEMY_POP_RAYCAST_HEIGHT = 5.0f;
    static constexpr float GROUND_RAYCAST_ADD_HEIGHT = 0.1f;
    static constexpr float MOVE_CHECK_DISTANCE = 2.0f;
    static constexpr float VANISH_EFFECT_TIME = 0.5f;
    static constexpr int32_t MAX_SUMMON_ENEMY_COUNT = 20;
    static constexpr uint32_t NO_AREA_HASH = 0xFFFFFFFFu;
    static constexpr int32_t NO_AREA_INDEX = 2147483647;

    using PopStates = std::vector<Ptr<EnemyPopState>>;
    using CreatedCallback = Action<Ptr<EnemyPopState>, bool>;

    EnemyManager();
    ~EnemyManager() override;

    static Nivora::Logging::LogContext& Log();

    /// Automatic streaming, re-spawn and trigger chains; one value for the whole process.
    static inline bool IsAutoPopVanish = false;
    bool IsInitalized = false;
    bool IsPause = false;
    bool IsPauseForInGameSetup = false;
    bool IsNoDrop = false;

    // Life cycle.
    void Pause() { IsPause = true; }
    void Resume() { IsPause = false; }
    Routine Initialize(std::vector<Ptr<MapEnemyGroupModel>> records, Vector3 start, Ptr<IEnemySetup> setup,
                       bool isAutoPopVanish, bool isNoDrop);
    /// With a new single-player set-up.
    Routine Initialize(std::vector<Ptr<MapEnemyGroupModel>> records, Vector3 start, bool isAutoPopVanish,
                       bool isNoDrop);
    Routine InitialPop();
    Routine WaitEnemyPop(Action<> onComplete = {});
    /// Waits for the summon and enemy routines to stop, then releases every enemy group; with `isCacheDestroy` also
    /// the enemy cache and every enemy character.
    Routine ReleaseAll(bool isCacheDestroy);
    void ClearCache();

    // Streaming.
    void UpdatePop(bool isAllPop);
    void PopEnemyArea(uint32_t areaHash, bool isAllPop);
    void VanishEnemyArea(uint32_t areaHash);
    void AddPop();
    void PopEnemy(const Ptr<EnemyPopState>& slot, PopStates& popQueue, PopStates& vanishQueue,
                  const CreatedCallback& onCreated, bool isForce);
    void VanishEnemy(const Ptr<EnemyPopState>& slot, PopStates& popQueue, PopStates& vanishQueue, bool isImmediate);
    void VanishEnemy(const Ptr<EnemyPopState>& slot);
    void ExecutePopQueue(PopStates& queue, const CreatedCallback& onCreated);
    void ExecuteVanishQueue(PopStates& queue);
    void OnEnemyCreated(const Ptr<EnemyPopState>& slot, bool isPopEffect);
    void AddPopPointMap(const Ptr<EnemyPopPointState>& point);
    void RemovePopPointMap(const Ptr<EnemyPopPointState>& point);
    void VanishAll(bool isEventEnemy, bool isStopAutoPopVanish);
    Routine CreateEnemy(Ptr<EnemyPopState> slot, CreatedCallback onCreated, bool isEffect);
    /// Starts the routine that vanishes those waiting, unless it runs.
    void WalkVanishes();
    /// Vanishes those waiting, as many as each frame allows, until none is left: first the strays whose effect has
    /// played, in the order asked, then the line; a stray that finds no room joins the end of the line.
    Routine VanishWaiting();
    bool IsMoveStartPosition(const Ptr<EnemyPopState>& slot) const;

    // Groups.
    bool OnEnemyGroupPop(const Ptr<EnemyGroupState>& group, bool isAddPop);
    void OnEventEnemyGroupPop(const Ptr<EnemyGroupState>& group);
    void ManualEnemyGroupPop(int32_t groupNo, bool isForce);
    void ManualPop(int32_t groupNo, bool isForce);
    void ManualPop(const Ptr<EnemyGroupState>& group, bool isForce);
    void ManualEnemyGroupVanish(int32_t groupNo);
    void ManualGroupVanish(int32_t groupNo);
    void Repop(const Ptr<EnemyGroupState>& group);
    Routine ForceEnemyGroupPop(int32_t groupNo, bool visible, InvincibleType invincibleType,
                               Action<Ptr<EnemyGroupState>> onComplete);
    Routine ForceEnemyGroupPop(Ptr<EnemyGroupState> group, bool visible, InvincibleType invincibleType);
    Routine EventEnemyGroupPop(int32_t groupNo, Action<Ptr<EnemyGroupState>> onComplete);
    Routine EventEnemyGroupPop(std::vector<int32_t> groupNos);
    Routine EventEnemyGroupPop(Ptr<EnemyGroupState> group);
    Routine ReplaceEnemyGroupNotInBattle();
    Routine ReplaceMissingEnemyGroup();
    void RepopEnemyGroups(std::vector<int32_t> repopGroupNoList, std::vector<Ptr<EnemyGroupState>> repopGroupStateList);
    void OnPopSuddenEnemyGroup(const Ptr<EnemyPopState>& slot);

    // Release, death, escape and queries.
    void ReleaseEnemy(const Ptr<EnemyPopState>& slot, Handle<Character> character, bool isVanish);
    void OnDefeatEnemy(const Ptr<EnemyPopState>& slot, const Handle<Character>& character);
    void OnHpEmptyEnemy(const Ptr<EnemyPopState>& slot);
    void OnBeginEscapeEnemy(const Ptr<EnemyPopState>& slot);
    void OnEnemyDrop(const Ptr<EnemyPopState>& slot, const Handle<Character>& character,
                     const Ptr<DropItemModel>& record);
    void OnDeadEnemyGroup(const Ptr<EnemyGroupState>& group);
    void EscapeEnemy(const Ptr<EnemyPopState>& slot, const Handle<Character>& character, bool isImmediate,
                     const PopStates& summons);
    void DestroyEnemy(const Ptr<EnemyPopState>& slot, const Handle<Character>& character);
    Routine DoEscapeEnemy(Ptr<EnemyPopState> slot, Handle<Character> character);
    void ReleaseSummonAllEnemy(const Ptr<EnemyPopState>& master, const PopStates* summons);
    void VanishSummonAllEnemy(const Ptr<EnemyPopState>& master, const PopStates* summons);
    bool EraseEnemy(const Handle<Character>& character, bool isImmediate);
    void EventEnemyGroupErase(const std::vector<int32_t>& groupNos);
    Vector3 SetGroundPosition(const Ptr<EnemyPopState>& slot);
    Vector3 SetGroundPosition(const Handle<Character>& character, Vector3 position, const Ptr<EnemyPopState>& slot);
    std::vector<Handle<Character>> GetGroupEnemyList(int32_t groupNo, int64_t enemyId) const;
    std::vector<Handle<Character>> ResetGroupEnemyPosition(int32_t groupNo, int64_t enemyId);
    bool IsAnnihilateEnemyGroup(int32_t groupNo) const;
    Ptr<EnemyPopState> GetPopStateEnemyList(const Handle<Character>& character) const;
    bool IsSummonEnemyDefeat(const Handle<Character>& master, bool isNotSummon) const;
    void RefreshSearchTarget();
    void SummonEnemy(const Handle<Character>& master, int32_t summonNo, Action<Ptr<EnemyPopState>> onComplete);
    Routine DoSummonEnemy(Handle<Character> master, int32_t summonNo, Action<Ptr<EnemyPopState>> onComplete);
    Routine DoSummonEnemy(Ptr<EnemyPopState> slot, Handle<Transform> baseTransform, Vector3 offsetPos);

    const PopStates& EnemyList() const { return m_EnemyList; }
    const std::vector<Ptr<EnemyGroupState>>& EnemyGroupStateList() const { return m_EnemyGroupStateList; }
    /// The enemies alive now: created, and neither dead nor released.
    int32_t LiveEnemyCount() const;
    const Ptr<AI::AIDirector>& GetAIDirector() const { return m_AIDirector; }
    const Ptr<EnemyInstancePool>& InstancePool() const { return m_EnemyInstancePool; }
    int32_t SummonEnemyCount() const { return m_SummonEnemyCount; }

    CreatedCallback onEnemyCreated;
    Action<Handle<Character>> onCreateEnemy;
    Action<Ptr<EnemyPopState>> onHpEmptyEnemy;
    Action<Ptr<EnemyPopState>, Handle<DeadMountMonsterGimmickObject>> onReleaseEnemy;
    Action<Handle<Character>> onReleaseBossEnemy;
    Action<Ptr<EnemyGroupState>> onDeadEnemyGroup;
    Action<Ptr<EnemyUnitModel>> onDefeatEnemy;
    Action<Ptr<EnemyPopState>> onBeginEscapeEnemy;
    Action<std::vector<Ptr<GeneralItemModel>>> onDropItem;

private:
    VELK_REFLECT(EnemyManager);

    void Init() override;
    void OnRelease() override;
    void UpdateStep() override;
    void AfterFrameStep() override;

    void CheckSuddenEnemyGroup();
    void BuildGroup(const Ptr<MapEnemyGroupModel>& record, std::vector<Ptr<EnemyUnitModel>>& distinctUnits);
    void StartCreateEnemy(const Ptr<EnemyPopState>& slot, const CreatedCallback& onCreated, bool isEffect);
    Ptr<EnemyGroupState> FindGroup(int32_t groupNo, bool fromEnd) const;
    CreatedCallback DefaultCreated();
    static void AddUniqueEnemyUnitList(std::vector<Ptr<EnemyUnitModel>>& list, const Ptr<EnemyUnitModel>& unit);
    /// Whether a creation that is not forced may start now: none waits for its body, and this frame has room for it,
    /// which it takes.
    bool TakePopStart();
    /// Starts the creations that only this frame's allowance held back, in the order they were asked for. Nothing
    /// else stood in their way, so they come whether or not streaming runs this frame.
    void ExecuteHeldPops();

    std::vector<Ptr<EnemyGroupState>> m_EnemyGroupStateList;
    float m_EnemyPopTimer = 0;
    int32_t m_PoppingCount = 0;
    FrameAllowance m_FramePops{FRAME_ENEMY_READY_POP_COUNT};
    FrameAllowance m_FrameVanishes{FRAME_ENEMY_VANISH_COUNT};
    Vector3 m_PlayerPosition;
    float m_EnemyAreaSize = ENEMY_AREA_SIZE;
    uint32_t m_PopEnemyHash = NO_AREA_HASH;
    int32_t m_PopEnemyHashX = NO_AREA_INDEX;
    int32_t m_PopEnemyHashZ = NO_AREA_INDEX;
    std::unordered_map<uint32_t, std::vector<Ptr<EnemyPopPointState>>> m_EnemyPopPointMap;
    PopStates m_PopQueue;
    /// Those of the spawn queue that came only because the frame's allowance was spent: a repop or an event asks
    /// for its group at once, and what the frame has no room for follows in the next frames.
    PopStates m_HeldPops;
    PopStates m_VanishQueue;
    /// Vanishes that wait for a later frame's room, first asked first; each counts as a routine still running.
    PopStates m_WaitingVanishes;
    /// An enemy that left where it popped plays the vanish effect first: its vanish waits until the effect is over.
    struct StrayVanish {
        Ptr<EnemyPopState> Slot;
        double Due = 0;
    };
    std::vector<StrayVanish> m_StrayVanishes;
    RoutineHandle m_VanishWalk;
    std::vector<Ptr<EnemyGroupState>> m_EnemyGroupSuddenList;
    Ptr<EnemyGroupState> m_SuddenEnemyGroupState;
    PopStates m_EnemyList;
    Ptr<EnemyInstancePool> m_EnemyInstancePool;
    Ptr<IEnemySetup> m_EnemySetup;
    std::vector<Handle<Character>> m_EnemyDefeatObjectList;
    int32_t m_SummonEnemyCount = 0;
    int32_t m_CoroutineCount = 0;
    int32_t m_SummonExecuteCount = 0;
    bool m_IsReleaseExecute = false;
    Ptr<AI::AIDirector> m_AIDirector;
};

} // namespace Velk
