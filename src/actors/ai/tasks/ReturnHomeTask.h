#pragma once

#include "actors/ai/AICommands.h"
#include "actors/ai/AINode.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {
class EnemyController;
class RegeneHealModule;
} // namespace Velk

namespace Velk::AI {

class ReturnHomeTask;

struct ReturnHomeTaskParam final : ParamOf<ReturnHomeTask, TaskParam> {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    OverridableBase SearchRange = OverridableBase::Const(AI_SEARCH_RANGE_KEY);
    OverridableBase BattleRange = OverridableBase::Const(AI_BATTLE_RANGE_KEY);
    OverridableBase IsDiscovered = OverridableBase::Const(AI_IS_DISCOVERED_KEY);
    OverridableBase IsWaitDiscovered = OverridableBase::Const(AI_IS_WAIT_DISCOVERED_KEY);
    float RecoveryRate = 0.01f;
    float InitialPosRecoveryRate = 0.1f;
};

/// Brings an enemy that lost its fight back home: it turns, runs while far and walks when near, regenerates on the
/// way and faster at home, is invincible while the player is out of battle range, and gives up at the first hit or
/// when an opponent comes close.
class ReturnHomeTask final : public ContinuousTask<ReturnHomeTaskParam> {
public:
    static constexpr float REACH_DEST_SQR_MAG = 1.0f;
    static constexpr float WALK_NOTICE_RANGE_SQR_MAG = 100.0f;

    VELK_MEMBER_ENUM(TaskState, None = 0, Start = 1, TurnToInitialPos = 2, Run = 3, Walk = 4, InitialPos = 5);

private:
    void OnPrepare(const ReturnHomeTaskParam& param) override;
    void InitializeTask() override;
    void TerminateTask(State reason) override;
    void DoTask() override;

    void StartStep();
    void TurnToInitialPosition();
    void Run();
    void Walk();
    void OnInitialPos();
    void StartReturnRunning();
    void StartReturnWalking();
    void OnReachDestination();
    void UpdateByDistancePlayer();
    bool CheckCancelTask();
    bool IsFoundOpponent();
    bool IsNotFaceToInitialPosition(bool& isInitialPosLeftSide);
    void PlaySequence(MotionKey key);
    void SetActiveInvincible(bool active);
    void SetActiveRegeneHeal(bool active);
    float SqrInitialPostionDistance();

    OwnerAccessor m_Owner;
    ControllerAccessor m_AICtrl;
    ReusableActionCommand m_ActionCommand;
    BlackboardAccessor<float> m_SearchRange;
    BlackboardAccessor<float> m_BattleRange;
    BlackboardAccessor<bool> m_IsDiscovered;
    BlackboardAccessor<bool> m_IsWaitDiscovered;
    ParameterBinding<float> m_RecoveryRate = "RecoveryRate";
    ParameterBinding<float> m_InitialPosRecoveryRate = "InitialPosRecoveryRate";
    TaskState m_State = TaskState::None;
    Vector3 m_InitialPosition;
    float m_SqrSearchRange = 1;
    float m_SqrBattleRange = 1;
    Ptr<RegeneHealModule> m_RegeneHealModule;
    int32_t m_IgnoreLayerMaskWall = 0x10000000;
    Handle<EnemyController> m_EnemyCtrl;
    bool m_IsInvincible = false;
    int32_t m_CurrentMaxHP = 0;
};

} // namespace Velk::AI
