/*
 * Leads the owner along a list of points by setting each as its targeting point in turn while a
 * motion plays; nothing here moves the owner directly. InitializeTask arms the state machine,
 * StartMove builds the points and saves the current target, and Run goes from point to point by
 * nearness or time. Passing the distance limit leads to Wait, and both Run and Wait end in Finish,
 * which reports success on the following DoTask. TerminateTask puts the saved target back. A
 * second, separate node sets the anger speed rate and ends during its own initialisation.
 */
#include "actors/ai/tasks/MoveTask.h"

#include "actors/ai/AIController.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/movement/Speed.h"
#include "actors/targeting/Targeting.h"
#include "framework/visualscripting/Slots.h"

namespace Velk::AI {

VELK_REGISTER(MoveTaskParam::PotisionInfo) {
    VELK_FIELDS(Axis, Origin, Relative, Length);
}

VELK_REGISTER(MoveTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/移動", "自分、リーダー、ターゲットの周りの点をたどって移動します"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(ControlPointInfo);
    // The slot takes the name that the m_Type binding looks up, which differs from the field's own
    // name.
    VELK_FIELD(Type).With(Nivora::VisualScripting::SlotAttribute{"LineType"});
    VELK_SLOT(PlayMaxTime);
    VELK_SLOT(PlayMaxDistance);
    VELK_SLOT(SequenceType);
    VELK_SLOT(WaitSequenceType);
    VELK_SLOT(TimeValueError);
}

namespace {

// A squared distance: a point counts as reached within about 2.45 units.
constexpr float REACH_SQR = 6;

} // namespace

// Only arms the run; the points are built at the first DoTask, from where the origins stand then.
void MoveTask::InitializeTask() {
    m_Owner.Attach(GetParam()->Owner);
    m_AICtrl.Attach(GetParam()->AICtrl);
    m_State = TaskState::Start;
    const float maxDistance = m_PlayMaxDistance.Resolve(*this);
    // Holds the square, despite the name, so that Run can compare without a root: a limit of 10 is
    // kept as 100.
    m_SqrtMaxDistance = maxDistance * maxDistance;
    Character* const owner = m_Owner.Peek(*this);
    m_StartPoint = owner ? owner->RootTransform()->Position() : Vector3{};
    m_HasBackupTarget = false;
}

void MoveTask::DoTask() {
    switch (m_State) {
    case TaskState::Start:
        StartMove();
        return;
    case TaskState::Run:
        Run();
        return;
    case TaskState::Wait:
        WaitRun();
        return;
    case TaskState::Finish:
        Terminate(State::Success);
        return;
    default:
        Terminate(State::Failure);
        return;
    }
}

// Finds the origin, adds an offset along its axes, then mirrors the result if the entry asks for
// the opposite side. Gives nothing when the origin is missing, which makes StartMove fail the
// whole move.
std::optional<Vector3> MoveTask::CreatePoint(const MoveTaskParam::PotisionInfo& info) {
    using Origin = MoveTaskParam::OriginPosition;
    Handle<Transform> origin;
    switch (info.Origin) {
    case Origin::MyPosition:
        if (const Handle<Character> owner = m_Owner.Get(*this)) {
            origin = owner->RootTransform();
        }
        break;
    case Origin::LeaderPosition:
        if (AIController* const ctrl = m_AICtrl.Peek(*this); ctrl && ctrl->Leader()) {
            origin = ctrl->Leader()->RootTransform();
        }
        break;
    // Covers both TargetPosition and OppositeMyTargetPosition: the opposite point is first placed
    // around the target and mirrored further down.
    default:
        if (const ITargetable* target = AsTargetable(m_Target.Get(*this))) {
            origin = target->GetTransform();
        }
        break;
    }
    if (!origin) {
        return std::nullopt;
    }
    const Vector3 f = ForwardLength(info, *origin);
    const Vector3 r = RightLength(info, *origin);
    using Relative = MoveTaskParam::RelativePosition;
    Vector3 offset;
    switch (info.Relative) {
    case Relative::TopLeft:
        offset = f - r;
        break;
    case Relative::TopCenter:
        offset = f;
        break;
    case Relative::TopRight:
        offset = f + r;
        break;
    case Relative::Left:
        offset = r;
        break;
    case Relative::Center:
        break;
    case Relative::Right:
        offset = -r;
        break;
    case Relative::BottomLeft:
        offset = -f - r;
        break;
    case Relative::BottomCenter:
        offset = -f;
        break;
    case Relative::BottomRight:
        offset = -f + r;
        break;
    }
    Vector3 point = origin->Position() + offset;
    if (info.Origin == Origin::OppositeMyTargetPosition) {
        Character* const owner = m_Owner.Peek(*this);
        if (!owner) {
            return std::nullopt;
        }
        // Mirrors the point through the owner: with the owner at x = 2 and the point at x = 5, the
        // result is 2 * 2 - 5 = -1.
        point = owner->RootTransform()->Position() * 2 - point;
    }
    return point;
}

Vector3 MoveTask::ForwardLength(const MoveTaskParam::PotisionInfo& info, const Transform& origin) {
    return info.Length * (info.Axis == MoveTaskParam::Axis::Local ? origin.Forward() : Vector3::Forward());
}

Vector3 MoveTask::RightLength(const MoveTaskParam::PotisionInfo& info, const Transform& origin) {
    return info.Length * (info.Axis == MoveTaskParam::Axis::Local ? origin.Right() : Vector3::Right());
}

void MoveTask::SetPointTarget(const Vector3& point) {
    if (const Handle<Character> owner = m_Owner.Get(*this)) {
        if (const Ptr<Targeting>& targeting = owner->GetTargeting()) {
            targeting->SetTarget(point);
        }
    }
}

void MoveTask::StartMove() {
    Character* const owner = m_Owner.Peek(*this);
    const std::vector<MoveTaskParam::PotisionInfo>& infos = m_ControlPointInfo.Resolve(*this);
    // The check for an empty list also protects the division by the point count and the front()
    // call below.
    if (!owner || !owner->CanMove() || infos.empty()) {
        Terminate(State::Failure);
        return;
    }
    // The random part is drawn once per run, so the points share one budget.
    const float budget = m_PlayMaxTime.Resolve(*this) + RandomFraction() * m_TimeValueError.Resolve(*this);
    m_OriginPoints.clear();
    for (const MoveTaskParam::PotisionInfo& info : infos) {
        const std::optional<Vector3> point = CreatePoint(info);
        if (!point) {
            // A point whose origin is missing has no place: the move cannot be made.
            Terminate(State::Failure);
            return;
        }
        m_OriginPoints.push_back(*point);
    }
    // Set again in each run, as an earlier one may have left it on the curve's samples.
    m_ControlPoints = &m_OriginPoints;
    if (m_Type.Resolve(*this) == MoveTaskParam::LineType::Bezier) {
        if (!m_Bezier) {
            m_Bezier = std::make_unique<BezierCurve>();
        }
        m_Bezier->ControlPoints = m_OriginPoints;
        // The curve's end, t = 1, is not sampled.
        const int32_t samples = 3 * static_cast<int32_t>(m_OriginPoints.size());
        m_BezierPoints.clear();
        for (int32_t i = 0; i < samples; ++i) {
            m_BezierPoints.push_back(m_Bezier->Evaluate(static_cast<float>(i) / static_cast<float>(samples)));
        }
        m_ControlPoints = &m_BezierPoints;
    }
    // An equal share of the time for each followed point: 6 seconds over 3 straight points is 2
    // each, but over the 9 samples of their curve about 0.67 each.
    m_Timer = budget / static_cast<float>(m_ControlPoints->size());
    m_TotalElapsedTime = 0;
    m_NowPointIndex = 0;
    const MotionKey sequence = m_SequenceType.Resolve(*this);
    if (!owner->IsPlayingSequence(sequence)) {
        m_ActionCommand.Enqueue(*owner, sequence);
    }
    const Ptr<Targeting>& targeting = owner->GetTargeting();
    // The target must be saved before SetPointTarget replaces it with the first point, or
    // TerminateTask would have nothing to restore.
    if (targeting && targeting->HasTarget()) {
        m_BackupTargetTransform = ToTargetRef(targeting->TargetObject());
        m_BackupTargetPosition = targeting->TargetPoint();
        m_HasBackupTarget = true;
        targeting->UnsetTarget();
    }
    SetPointTarget(m_ControlPoints->front());
    m_State = TaskState::Run;
}

void MoveTask::Run() {
    Character* const owner = m_Owner.Peek(*this);
    if (!owner) {
        Terminate(State::Failure);
        return;
    }
    const Vector3 position = owner->RootTransform()->Position();
    const MotionKey waitSequence = m_WaitSequenceType.Resolve(*this);
    // A limit near zero switches the check off. The check is also passed over while the wait
    // motion is already playing.
    if (m_SqrtMaxDistance > 0.00001f && !owner->IsPlayingSequence(waitSequence) &&
        (position - m_StartPoint).SqrMagnitude() > m_SqrtMaxDistance) {
        m_ActionCommand.Enqueue(*owner, waitSequence);
        if (const Ptr<Targeting>& targeting = owner->GetTargeting()) {
            targeting->UnsetTarget();
        }
        // The elapsed time is not reset, so the wait lasts only for what was left of the current
        // point's share.
        m_State = TaskState::Wait;
        return;
    }
    m_TotalElapsedTime += FrameTime();
    const Vector3& point = m_ControlPoints->at(m_NowPointIndex);
    // Time moves the path on as well, so a point that can't be reached doesn't hold the owner for
    // good. At most one point is passed per call.
    if ((position - point).SqrMagnitude() <= REACH_SQR || m_TotalElapsedTime > m_Timer) {
        m_TotalElapsedTime = 0;
        ++m_NowPointIndex;
        // The index stays within the list while the state is Run, which is what the at() above
        // relies on.
        if (m_NowPointIndex < static_cast<int32_t>(m_ControlPoints->size())) {
            if (const Ptr<Targeting>& targeting = owner->GetTargeting()) {
                targeting->UnsetTarget();
            }
            SetPointTarget((*m_ControlPoints)[m_NowPointIndex]);
        } else {
            m_State = TaskState::Finish;
        }
    }
}

// Lets the current share of time run out, then finishes without visiting the remaining points.
void MoveTask::WaitRun() {
    m_TotalElapsedTime += FrameTime();
    if (m_TotalElapsedTime > m_Timer) {
        m_TotalElapsedTime = 0;
        ++m_NowPointIndex;
        m_State = TaskState::Finish;
    }
}

// The reason is ignored, so the target is restored after a failure as well as after a success.
void MoveTask::TerminateTask(State /*reason*/) {
    Character* const owner = m_Owner.Peek(*this);
    Targeting* const targeting = owner ? owner->GetTargeting().Get() : nullptr;
    if (targeting) {
        if (m_HasBackupTarget) {
            // The saved object first, then the saved point, which replaces it.
            targeting->SetTarget(AsTargetable(m_BackupTargetTransform));
            targeting->SetTarget(m_BackupTargetPosition);
        } else {
            // Nothing was saved in this run: the owner is left without a target.
            targeting->UnsetTarget();
        }
    }
    // Dropped so that a later run can't put back a target it did not save.
    m_HasBackupTarget = false;
    m_BackupTargetTransform = nullptr;
    m_State = TaskState::None;
}

} // namespace Velk::AI

namespace Velk {

VELK_REGISTER(ChangeSpeedNodeParam) {
    AI::RegisterBehaviour(type, {"AI/タスク/速度変更", "怒りの速度倍率を設定します"});
    VELK_SLOT(Owner);
    VELK_SLOT(Speed);
}

// Does all its work here, since DoTask is empty: the node has to terminate itself at this point.
// An owner without a speed object changes nothing and still gives success.
void ChangeSpeedNode::InitializeTask() {
    Character* const owner = m_Owner.Peek(*this);
    if (Speed* const speed = owner ? owner->GetSpeed().Get() : nullptr) {
        speed->SetAngerSpeedRate(m_Speed.Resolve(*this));
    }
    Terminate(AI::State::Success);
}

} // namespace Velk
