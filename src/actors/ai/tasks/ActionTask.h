#pragma once

#include "actors/ai/AINode.h"
#include "actors/ai/HeldSetting.h"
#include "actors/ai/perception/ViewInfo.h"
#include "actors/ai/routes/LinkedRouteInfo.h"
#include "actors/ai/routes/StaticRouteInfo.h"
#include "presentation/animation/MotionKey.h"

namespace Velk::AI {

struct ActionTaskParam;

/// Plays one action motion and decides when it is over: the motion's end, a time, reaching or touching the target.
/// While a wall stands between the owner and its target, it steers the owner along the player's trail.
class ActionTask final : public ContinuousTask<ActionTaskParam> {
public:
    VELK_MEMBER_ENUM(TaskState, None = 0, Wait = 1, Run = 2, RunSuccessEnd = 3, RunFailureEnd = 4, Follow = 5,
                     SuccessFinish = 6, FailureEnd = 7);

    TaskState GetTaskState() const { return m_State; }

private:
    void OnPrepare(const ActionTaskParam& param) override;
    void InitializeTask() override;
    void TerminateTask(State reason) override;
    void DoTask() override;
    /// The front-wall clock runs across runs; a reset starts it again.
    void Reset() override;

    void Run(Character& owner, const AIController& ctrl);
    void UpdateTarget(Character& owner, const AIController& ctrl, bool& beInOrbit);
    /// Once per run, for a looping motion.
    void EndLoop(Character& owner);
    bool IsLostTarget();
    void LostTarget();
    void CheckHitTarget(const Handle<Character>& touched);
    bool IsUseMoveToPlayerNav() const;
    Ptr<LinkedRouteInfo> GetPlayerNavInfo(const Character& owner);
    Ptr<StaticRouteInfo> GetWayPointNavInfo() const;
    static void SetOwnerTarget(const Character& owner, ITargetable* target);

    // What every run reads, together.
    /// The owner and its controller for the length of a run, as its start finds them on the blackboard, which holds
    /// both for the life: the run's ticks read them here. Weak, so that an actor or a controller gone meanwhile ends
    /// the run as a missing one does.
    Handle<Character> m_RunOwner;
    Handle<AIController> m_RunCtrl;
    OwnerAccessor m_Owner;
    TaskState m_State = TaskState::None;
    float m_FinishAt = -1;
    float m_FollowAt = -1;
    bool IsStopLoop = false;
    HeldSetting<bool> m_HeldLostTargetFailure;
    HeldSetting<bool> m_HeldWaitMotion;
    HeldSetting<bool> m_HeldThroughWaitTimeInOrbit;
    HeldSetting<bool> m_HeldWaitHitTarget;
    HeldSetting<MotionKey> m_HeldSequenceType;
    HeldSetting<float> m_HeldWaitTargetRange;
    HeldSetting<float> m_HeldWaitTime;
    HeldSetting<float> m_HeldFollowTime;
    HeldSetting<float> m_HeldTimeValueError;
    HeldSetting<int32_t> m_HeldSequenceParameter;
    TargetRef m_NowActionTarget;
    BlackboardAccessor<bool> m_IsDiscovered = std::string(AI_IS_DISCOVERED_KEY);
    ControllerAccessor m_AICtrl;

    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
    ParameterBinding<MotionKey> m_SequenceType = "SequenceType";
    ParameterBinding<int32_t> m_SequenceParameter = "SequenceParameter";
    ParameterBinding<bool> m_WaitMotion = "WaitMotion";
    ParameterBinding<bool> m_WaitHitTarget = "WaitHitTarget";
    ParameterBinding<float> m_WaitTargetRange = "WaitTargetRange";
    ParameterBinding<float> m_WaitTime = "WaitTime";
    ParameterBinding<float> m_FollowTime = "FollowTime";
    ParameterBinding<float> m_TimeValueError = "TimeValueError";
    ParameterBinding<bool> m_LostTargetFailure = "LostTargetFailure";
    ParameterBinding<bool> m_ThroughWaitTimeInOrbit = "ThroughWaitTimeInOrbit";
    INavigationGraph* m_MainNavGraph = nullptr;
    Ptr<LinkedNavigationGraph> m_LinkedNavGraph = Make<LinkedNavigationGraph>();
    Ptr<WayPointNavigationGraph> m_WayNavGraph = Make<WayPointNavigationGraph>();
    Ptr<ViewInfo::RayInfo> m_RayInfo;
    float m_FrontWallTimer = 0;
    Handle<Character> m_ContactOwner;
};

struct ActionTaskParam final : ParamOf<ActionTask, TaskParam> {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    MotionKey SequenceType = MotionKey::None;
    int32_t SequenceParameter = 0;
    bool WaitMotion = false;
    bool WaitHitTarget = false;
    float WaitTargetRange = 0;
    float WaitTime = 0;
    float FollowTime = 0;
    float TimeValueError = 0;
    bool LostTargetFailure = true;
    bool ThroughWaitTimeInOrbit = true;
};

} // namespace Velk::AI
