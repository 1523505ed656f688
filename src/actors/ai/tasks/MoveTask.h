#pragma once

#include "actors/ai/AICommands.h"
#include "actors/ai/AINode.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/curves/BezierCurve.h"

namespace Velk::AI {

class MoveTask;

struct MoveTaskParam final : ParamOf<MoveTask, TaskParam> {
    VELK_MEMBER_ENUM(Axis, Local = 0, World = 1);
    VELK_MEMBER_ENUM(OriginPosition, MyPosition = 0, LeaderPosition = 1, TargetPosition = 2,
                     OppositeMyTargetPosition = 3);
    VELK_MEMBER_ENUM(RelativePosition, TopLeft = 0, TopCenter = 1, TopRight = 2, Left = 3, Center = 4, Right = 5,
                     BottomLeft = 6, BottomCenter = 7, BottomRight = 8);
    VELK_MEMBER_ENUM(LineType, Straight = 0, Bezier = 1);

    /// One point of the path, placed from an origin.
    struct PotisionInfo {
        MoveTaskParam::Axis Axis = MoveTaskParam::Axis::Local;
        OriginPosition Origin = OriginPosition::MyPosition;
        RelativePosition Relative = RelativePosition::TopLeft;
        float Length = 0;
    };

    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    std::vector<PotisionInfo> ControlPointInfo;
    LineType Type = LineType::Straight;
    float PlayMaxTime = 0;
    float PlayMaxDistance = 0;
    MotionKey SequenceType = MotionKey::None;
    MotionKey WaitSequenceType = MotionKey::Idle;
    float TimeValueError = 0;
};

/// Runs the owner along a short path of points placed around itself, its leader or its target.
class MoveTask final : public ContinuousTask<MoveTaskParam> {
public:
    VELK_MEMBER_ENUM(TaskState, None = 0, Start = 1, Run = 2, Wait = 3, Finish = 4);

    /// The point of one entry; none when its origin is missing.
    std::optional<Vector3> CreatePoint(const MoveTaskParam::PotisionInfo& info);

private:
    void InitializeTask() override;
    void TerminateTask(State reason) override;
    void DoTask() override;

    void StartMove();
    void Run();
    void WaitRun();
    void SetPointTarget(const Vector3& point);
    /// The entry's length along the origin's forward axis, or the world's for Axis World; the same to the right.
    static Vector3 ForwardLength(const MoveTaskParam::PotisionInfo& info, const Transform& origin);
    static Vector3 RightLength(const MoveTaskParam::PotisionInfo& info, const Transform& origin);

    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
    OwnerAccessor m_Owner;
    ControllerAccessor m_AICtrl;
    ParameterBinding<std::vector<MoveTaskParam::PotisionInfo>> m_ControlPointInfo = "ControlPointInfo";
    ParameterBinding<MoveTaskParam::LineType> m_Type = "LineType";
    ParameterBinding<float> m_PlayMaxTime = "PlayMaxTime";
    ParameterBinding<float> m_PlayMaxDistance = "PlayMaxDistance";
    ParameterBinding<MotionKey> m_SequenceType = "SequenceType";
    ParameterBinding<MotionKey> m_WaitSequenceType = "WaitSequenceType";
    ParameterBinding<float> m_TimeValueError = "TimeValueError";
    TaskState m_State = TaskState::None;
    ReusableActionCommand m_ActionCommand;
    /// Made the first time a run follows a curve.
    std::unique_ptr<BezierCurve> m_Bezier;
    std::vector<Vector3> m_OriginPoints;
    std::vector<Vector3> m_BezierPoints;
    /// The points followed: the origin points or the curve's samples.
    const std::vector<Vector3>* m_ControlPoints = &m_OriginPoints;
    float m_TotalElapsedTime = 0;
    int32_t m_NowPointIndex = 0;
    float m_Timer = 0;
    Vector3 m_StartPoint;
    float m_SqrtMaxDistance = 0;
    /// The owner's target saved by this run, to be put back at its end: only while `m_HasBackupTarget`.
    TargetRef m_BackupTargetTransform;
    Vector3 m_BackupTargetPosition;
    bool m_HasBackupTarget = false;
};

} // namespace Velk::AI

namespace Velk {

class ChangeSpeedNode;

struct ChangeSpeedNodeParam final : AI::ParamOf<ChangeSpeedNode, AI::TaskParam> {
    AI::OverridableBase Owner = AI::OwnerKey();
    float Speed = 0;
};

/// Sets the factor on the owner's sequence speed that anger gives; it stays after the node.
class ChangeSpeedNode final : public AI::ContinuousTask<ChangeSpeedNodeParam> {
private:
    void OnPrepare(const ChangeSpeedNodeParam& param) override { m_Owner.Attach(param.Owner); }
    void InitializeTask() override;
    void DoTask() override {}

    AI::OwnerAccessor m_Owner;
    AI::ParameterBinding<float> m_Speed = "Speed";
};

} // namespace Velk
