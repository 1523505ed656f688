#pragma once

#include "actors/ai/AINode.h"

namespace Velk::AI {

class IAIData;

/// The settings every attack node shares.
struct AttackTaskBaseParam : TaskParam {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    bool CanChancel = false;
    bool WaitAttack = false;
    float FollowTime = 0;
    bool ForceAttack = false;
    float TimeValueError = 0;
};

/// Asks the controller for an attack, waits until its motion is over, then optionally lingers.
class AttackTaskBase : public ContinuousTaskBase {
public:
    VELK_MEMBER_ENUM(TaskState, None = 0, Action = 1, SuccessiveAction = 2, Run = 3, Follow = 4);

    void CallOnPrepare() override;

protected:
    void InitializeTask() override;
    void TerminateTask(State reason) override;
    void DoTask() override;

    virtual void NextAttack() { m_State = TaskState::Run; }
    virtual void NextAction();
    virtual bool CanChancel() { return m_CanChancel.Resolve(*this); }

    void Action();
    void Run();
    void Follow();
    /// Asks the controller for the attack; false, with the node failed, when it has no skill for it.
    bool RequestAttack(int32_t attackNo, int32_t sequenceIndex);

    OwnerAccessor m_Owner;
    ControllerAccessor m_AICtrl;
    ParameterBinding<bool> m_CanChancel = "CanChancel";
    ParameterBinding<bool> m_WaitAttack = "WaitAttack";
    ParameterBinding<float> m_FollowTime = "FollowTime";
    ParameterBinding<bool> m_ForceAttack = "ForceAttack";
    ParameterBinding<float> m_TimeValueError = "TimeValueError";
    TaskState m_State = TaskState::None;
    float m_FollowAt = -1;
    /// Weak: the AI data holds the tree that holds this node.
    Weak<IAIData> m_AiData;
};

struct AttackTaskParam;
class SuccessiveAttackTask;

/// One attack skill by its attack index.
class AttackTask final : public BehaviourInstance<AttackTaskParam, AttackTaskBase> {
    void OnPrepare(const AttackTaskParam& param) override;
    void NextAttack() override;

    ParameterBinding<int32_t> m_AttackNo = "AttackNo";
    ParameterBinding<int32_t> m_SequenceIndex = "SequenceIndex";
};

struct SuccessiveAttackTaskParam final : ParamOf<SuccessiveAttackTask, AttackTaskBaseParam> {
    struct AttackInfo {
        int32_t AttackNo = 0;
        int32_t SequenceIndex = 0;
    };
    std::vector<AttackInfo> SuccessiveAttackInfo;
};

/// A chain of attacks, each cut into the next as soon as the owner can attack again.
class SuccessiveAttackTask final : public BehaviourInstance<SuccessiveAttackTaskParam, AttackTaskBase> {
    void InitializeTask() override;
    void TerminateTask(State reason) override;
    void NextAttack() override;
    void NextAction() override;
    bool CanChancel() override;
    bool CanNextAttack();

    ParameterBinding<std::vector<SuccessiveAttackTaskParam::AttackInfo>> m_SuccessiveAttackInfo =
        "SuccessiveAttackInfo";
    int32_t m_SuccessiveAttackCounter = 0;
};

struct AttackTaskParam final : ParamOf<AttackTask, AttackTaskBaseParam> {
    int32_t AttackNo = 0;
    int32_t SequenceIndex = 0;
};

} // namespace Velk::AI
