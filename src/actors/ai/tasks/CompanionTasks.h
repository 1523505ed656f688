#pragma once

#include "actors/ai/AICommands.h"
#include "actors/ai/AINode.h"

namespace Velk::AI {

struct MoveToPlayerNodeParam;
struct MoveToTargetOpmonNodeParam;
struct LookToTargetNodeParam;

/// Runs a companion or follower to the place its controller keeps beside the player, until it is within the stop
/// length or the run time is over.
class MoveToPlayerNode final : public ContinuousTask<MoveToPlayerNodeParam> {
    void OnPrepare(const MoveToPlayerNodeParam& param) override;
    void InitializeTask() override;
    void TerminateTask(State reason) override;
    void DoTask() override;
    bool IsWithinStop(const Character& owner, const AIController& ctrl) const;
    void EndRun(Character& owner);

    OwnerAccessor m_Owner;
    ControllerAccessor m_AICtrl;
    OwnerAccessor m_OwnerPlayer;
    ParameterBinding<float> m_StopLength = "StopLength";
    ParameterBinding<float> m_RunTime = "RunTime";
    float m_Lenght = 0;
    float m_Timer = 0;
    ReusableActionCommand m_ActionCommand;
};

/// Warps a companion monster next to its target character.
class MoveToTargetOpmonNode final : public ContinuousTask<MoveToTargetOpmonNodeParam> {
    void OnPrepare(const MoveToTargetOpmonNodeParam& param) override;
    void InitializeTask() override {}
    void DoTask() override;

    OpmonControllerAccessor m_Owner;
};

/// Turns a companion monster to its target.
class LookToTargetNode final : public ContinuousTask<LookToTargetNodeParam> {
    void InitializeTask() override;
    void DoTask() override;

    OpmonControllerAccessor m_Owner;
};

struct MoveToPlayerNodeParam final : ParamOf<MoveToPlayerNode, TaskParam> {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    OverridableBase OwnerPlayer = LeaderCharacterKey();
    float StopLength = 0;
    float RunTime = 0;
};

struct MoveToTargetOpmonNodeParam final : ParamOf<MoveToTargetOpmonNode, TaskParam> {
    OverridableBase Owner = OpmonControllerKey();
};

struct LookToTargetNodeParam final : ParamOf<LookToTargetNode, TaskParam> {
    OverridableBase Owner = OpmonControllerKey();
};

} // namespace Velk::AI
