#pragma once

#include "data/maps/MapEnums.h"

namespace Velk {

class DeadMountMonsterGimmickObject;
class EnemyPopPointState;
class EnemyPopState;
namespace AI {
class GroupAI;
}
struct EnemyUnitModel;
struct MapEnemyGroupModel;
struct MapEnemyPopPointModel;

VELK_ENUM(PopStateType, None = 0, Popping = 1, Vanishing = 2, Popped = 3, Vanished = 4);
VELK_ENUM(MergeStateType, None = 0, Fail = 1, Success = 2);

namespace EnemyGroupBehaviourExtensions {
/// Every behaviour but None.
bool IsBoss(EnemyGroupBehavior behavior);
/// Boss and WaveBoss.
bool IsTargetBoss(EnemyGroupBehavior behavior);
} // namespace EnemyGroupBehaviourExtensions

namespace EnemyGroupPopTypeExtension {
/// Event and Sudden.
bool IsEventPop(EnemyGroupPopType popType);
} // namespace EnemyGroupPopTypeExtension

/// One enemy unit record of a spawn point, or of a summon, with its slots and the counters that pick its drops.
class EnemyUnitState final : public Object {
public:
    EnemyUnitState(Ptr<EnemyUnitModel> unit, const Ptr<EnemyPopPointState>& popPoint);

    /// None for a summoned enemy.
    Ptr<EnemyPopPointState> PopPointState() const { return m_PopPointState.Pin(); }
    /// The same test without holding the point, for checks made on every enemy every frame.
    bool HasPopPointState() const { return static_cast<bool>(m_PopPointState); }
    /// Chooses the slots that carry merge, pairing and break drops.
    void SetExtraDropSetting();

    Ptr<EnemyUnitModel> EnemyUnitModel;
    /// The slots, which their spawn point (or their summoner) owns.
    std::vector<Weak<EnemyPopState>> PopStates;
    int32_t NormalDefeatCount = 0;
    int32_t BreakDefeatCount = 0;
    int32_t BreakDropCount = 0;
    int32_t MergeDropCount = 0;

private:
    Weak<EnemyPopPointState> m_PopPointState;
};

/// One spawn point of a group: its slots and the area cell it is streamed by.
class EnemyPopPointState final : public Object {
public:
    EnemyPopPointState(Ptr<MapEnemyPopPointModel> model, const Ptr<class EnemyGroupState>& group);

    Ptr<EnemyGroupState> EnemyGroupState() const { return m_EnemyGroupState.Pin(); }
    void ReSetPopPointModel(Ptr<MapEnemyPopPointModel> model) { EnemyPopPointModel = std::move(model); }
    /// Called by a slot that died or escaped: annihilates the point when none of its slots lives.
    void OnHpEmptyEnemy(const Ptr<EnemyPopState>& slot);
    /// Builds the units and slots of the point's record; `isBoss` gives every slot the boss flag.
    void BuildUnits(bool isBoss);

    Ptr<MapEnemyPopPointModel> EnemyPopPointModel;
    std::vector<Ptr<EnemyPopState>> EnemyPopStateList;
    uint32_t AreaHash = 0;
    bool IsAnnihilate = false;

private:
    Weak<class EnemyGroupState> m_EnemyGroupState;
};

/// One enemy group of the current map, with its spawn points and its re-spawn in free-walk fields.
class EnemyGroupState final : public Object {
public:
    explicit EnemyGroupState(Ptr<MapEnemyGroupModel> model);
    ~EnemyGroupState() override;

    /// The units' `PopCount`s summed: records, not live enemies.
    int32_t GetEnemyCount() const;
    bool IsMergeEnemy() const;
    bool IsDeadEnemy() const;
    bool IsWaitRepop() const { return m_RepopWaitCoroutine.IsRunning() || m_RepopTimerId != 0; }
    bool IsExistMergeGimmick() const { return !m_GimmickMountMonsterList.empty(); }
    /// Whether a slot of the group still holds a character.
    bool HasLiveCharacter() const;

    /// Called by an annihilated spawn point: annihilates the group when all its points are.
    void OnAnnihilatePopPoint(const Ptr<EnemyPopPointState>& point);
    void Repop();
    void CancelRepop();
    void Release();
    void AddMountMonsterGimmick(const Handle<DeadMountMonsterGimmickObject>& gimmick);
    /// Rebuilds the group from the server's record.
    void RepopExecute(const Ptr<MapEnemyGroupModel>& model);
    /// A delayed pop: nothing for an annihilated group.
    void OnPop();
    void PopExecute();
    void OnManualPop();
    /// Waits until no slot of the group holds a character.
    Routine WaitDefeatGroup();
    /// Makes the slot the group's leader, the first slot built for it.
    void AssignLeader(const Ptr<EnemyPopState>& slot);

    Ptr<MapEnemyGroupModel> EnemyGroupModel;
    std::vector<Ptr<EnemyPopPointState>> PopPointList;
    bool IsPop = false;
    bool IsAnnihilate = false;
    Ptr<EnemyPopState> Leader;
    Ptr<AI::GroupAI> GroupAI;
    bool IsWaitMergeGimmick = false;

private:
    Routine WaitReadyRepop();
    void StartRepopTimer();
    void OnRemoveMergeGimmick();
    void OnRepop();

    RoutineHandle m_RepopWaitCoroutine;
    std::vector<Handle<DeadMountMonsterGimmickObject>> m_GimmickMountMonsterList;
    uint32_t m_RepopTimerId = 0;
};

} // namespace Velk
