/*
 * Places, moves, turns and orbits the main camera for an episode script. Fixed placements go to
 * the camera manager as a pose, a field of view and a blend time, while moves and turns take a
 * camera operator and write to it frame by frame. That frame work runs in routines attached to the
 * main camera's object, not in the command itself; a timed command waits on a shared flag that its
 * routine sets at the end. Commands relative to a cast member leave a follow routine running after
 * they finish, so the next command has to stop it before it touches the camera. DoComplete is the
 * skip path and sets an end pose directly, without starting a routine.
 */
#include "episode/commands/CameraPlacementCommands.h"

#include "actors/character/Character.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "presentation/camera/CameraBehaviour.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(FixedCameraEpisodeCommand) {
    VELK_FIELDS(Position, Rotation, Fov, IsClossFade, Duration);
}
VELK_REGISTER(FixedCameraFromParentEpisodeCommand) {
    VELK_FIELDS(Position, Rotation, Fov, IsClossFade, Duration, ObjectType, ParentId, UniqueId);
}
VELK_REGISTER(FixedCameraPresetEpisodeCommand) {
    VELK_FIELDS(LayoutId, CameraPresetLayoutType, AvaterBodySizeType, CameraPresetShotType, CameraPresetDirectionType,
                CameraPresetPositionType, CameraPresetAngleType, Position, Rotation, Fov, IsClossFade, Duration,
                AvaterPositionType, TargetId, TargetUniqueId, TargetIsMonster, PresetMove);
}
VELK_REGISTER(MoveCameraEpisodeCommand) {
    VELK_FIELDS(StartPosition, MovedPosition, StartTangent, MovedTangent, MoveTime, TargetPosition, IsTarget,
                IsImmediateExecute, IsChangeFov, StartFov, MovedFov, EaseType, IsUseBezier);
}
VELK_REGISTER(MoveCameraFromParentEpisodeCommand) {
    VELK_FIELDS(StartPosition, MovedPosition, StartTangent, MovedTangent, MoveTime, TargetPosition, IsTarget,
                IsImmediateExecute, IsChangeFov, StartFov, MovedFov, EaseType, ObjectType, ParentId, UniqueId);
}
VELK_REGISTER(RotateCameraEpisodeCommand) {
    VELK_FIELDS(Rotation, Time, IsImmediateExecute);
}
VELK_REGISTER(RotateAxisCameraEpisodeCommand) {
    VELK_FIELDS(StartPosition, Degrees, Time, CenterPosition, Axis, EaseType, IsImmediateExecute);
}
// Lists just the three fields this class adds; the orbit's own fields are in the list of its base
// class above.
VELK_REGISTER(RotateAxisCameraFromParentEpisodeCommand) {
    VELK_FIELDS(ObjectType, ParentId, UniqueId);
}

namespace {

// A null result stands for a missing manager, so callers test one handle instead of asking IsValid
// themselves.
Handle<CameraManager> Cameras() {
    return CameraManager::IsValid() ? CameraManager::I() : nullptr;
}

/// The rotation that looks from a point at another, the world's up kept up.
Quaternion Looking(Vector3 from, Vector3 to) {
    return Quaternion::LookRotation(to - from, Vector3::Up());
}

} // namespace

// What they share.

Vector3 CameraEpisodeCommandBase::GetAxis(UIEpisodeParam::Axis axis) {
    switch (axis) {
    case UIEpisodeParam::Axis::X:
        return {1, 0, 0};
    case UIEpisodeParam::Axis::Z:
        return {0, 0, 1};
    default:
        return {0, 1, 0};
    }
}

// The resolved easing function takes start, end and progress; with 0 and 1 as its ends it returns
// a plain fraction. Eases that overshoot can return values outside 0 to 1, which callers must
// expect.
float CameraEpisodeCommandBase::Eased(Episode::TweenEaseType easeType, float progress) {
    return UIExtension::Ease::Resolve(Episode::ConvertEaseType(easeType))(0, 1, progress);
}

Handle<SceneObject> CameraEpisodeCommandBase::CameraObject() {
    const Handle<CameraManager> cameras = Cameras();
    const Handle<Camera> camera = cameras ? cameras->MainCamera() : nullptr;
    return camera ? camera->GetSceneObject() : nullptr;
}

// Each DoExecute here calls this first. A follow routine left by an earlier command writes a
// position every frame, and would otherwise pull the camera back from its new place.
void CameraEpisodeCommandBase::StopCameraRoutines() {
    KillCoroutine(CameraObject(), EpisodeCoroutine::Type::Move);
}

// Uses the same object and the same Move type as StopCameraRoutines. Both must stay equal, or the
// next command could no longer find the routine to stop it.
RoutineHandle CameraEpisodeCommandBase::StartCameraRoutine(Routine routine) {
    return StartCoroutine(std::move(routine), CameraObject(), EpisodeCoroutine::Type::Move);
}

// Returns null for a missing resource, for the Object type and for a member that is not found, so
// callers need a single check. Any type other than Object and Avater is looked up as a monster.
Handle<Transform> CameraEpisodeCommandBase::GetParent(const ExecuteParameter& parameter, ObjectType type, int32_t id,
                                                      int32_t uniqueId) {
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    if (!resource || type == ObjectType::Object)
        return nullptr;
    const Handle<Character> member =
        type == ObjectType::Avater ? resource->GetCharacter(id, false, 0) : resource->GetCharacter(id, true, uniqueId);
    return member ? member->GetTransform() : nullptr;
}

// Gives null without a camera manager; callers check the result before they write to it.
Ptr<CameraOperator> CameraEpisodeCommandBase::OperateNow() {
    const Handle<CameraManager> cameras = Cameras();
    return cameras ? cameras->ChangeOperatingCamera(-1) : nullptr;
}

// Fixed places.

Routine FixedCameraEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    StopCameraRoutines();
    if (const Handle<CameraManager> cameras = Cameras())
        cameras->ChangeFixedCamera(Position, Quaternion::Euler(Rotation), Fov, Duration, nullptr, false);
    return {};
}

// Passes -1 in place of Duration, so a skip does not spend the scripted blend time.
void FixedCameraEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    if (const Handle<CameraManager> cameras = Cameras())
        cameras->ChangeFixedCamera(Position, Quaternion::Euler(Rotation), Fov, -1, nullptr, false);
}

Routine FixedCameraFromParentEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    StopCameraRoutines();
    // The follow routine is started and not awaited: the command finishes at once and the routine
    // lives on until a later camera command stops it or the parent is gone.
    if (const Handle<Transform> parent = GetParent(*parameter, ObjectType, ParentId, UniqueId))
        StartCameraRoutine(KeepParentPosition(parent));
    return {};
}

Routine FixedCameraFromParentEpisodeCommand::KeepParentPosition(Handle<Transform> parent) {
    while (parent) {
        // Position is added in world axes and Rotation is used as it stands, so a parent that
        // turns does not swing the camera around itself. Only the parent's movement carries over.
        if (const Handle<CameraManager> cameras = Cameras())
            cameras->ChangeFixedCamera(parent->Position() + Position, Quaternion::Euler(Rotation), Fov, Duration,
                                       nullptr, false);
        co_await NextFrame();
    }
}

// Places the camera once from the parent's current position and starts no follow routine.
void FixedCameraFromParentEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Handle<Transform> parent = GetParent(*parameter, ObjectType, ParentId, UniqueId);
    if (const Handle<CameraManager> cameras = Cameras(); cameras && parent)
        cameras->ChangeFixedCamera(parent->Position() + Position, Quaternion::Euler(Rotation), Fov, -1, nullptr, false);
}

Vector3 FixedCameraPresetEpisodeCommand::GetMoveOriginPoint(Vector3 position, Quaternion rotation,
                                                            Episode::CameraPresetMoveType move) {
    // Rotating the forward axis gives the view direction. With no rotation and a position of (0,
    // 1, 5), DollyIn starts at (0, 1, 4.7) and DollyOut at (0, 1, 5.3); both end at (0, 1, 5).
    const Vector3 step = rotation * Vector3(0, 0, 1) * DOLLY_DISTANCE;
    switch (move) {
    case Episode::CameraPresetMoveType::DollyIn:
        return position - step;
    case Episode::CameraPresetMoveType::DollyOut:
        return position + step;
    default:
        return position;
    }
}

void FixedCameraPresetEpisodeCommand::ChangeFixedCamera(Vector3 position, Quaternion rotation, float duration) {
    // Records when the blend will be over, for DoExit. At time 10 a duration of 2 gives 12, while
    // a duration of -1 gives 9, which is already past.
    m_CompleteTime = Clock::Time() + duration;
    if (const Handle<CameraManager> cameras = Cameras())
        cameras->ChangeFixedCamera(position, rotation, Fov, duration, nullptr, duration < 0);
}

Routine FixedCameraPresetEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    StopCameraRoutines();
    float duration = Duration;
    // The limit is the smallest positive normal float, not the most negative one, so this catches
    // zero and negative durations and turns them all into -1.
    if (Duration < std::numeric_limits<float>::min()) {
        if (const Handle<CameraManager> cameras = Cameras())
            cameras->ReflectPropertyImmediate();
        duration = -1;
    }
    // The scripted pose is the fallback. It stays in force unless the talk stage exists, the
    // episode setting asks for automatic location and the target is found on the stage; only then
    // does the preset replace it, using the located member's body size.
    Vector3 position = Position;
    Vector3 rotation = Rotation;
    const auto stage = parameter->Status().GetAddtionalStatus<EpisodeTalk3dStatus>();
    const Ptr<EpisodeTypeEpisodeCommand>& setting = parameter->Status().EpisodeSetting;
    AvaterInfo located;
    if (stage && setting && setting->AutoLocation &&
        stage->GetLocationAvater(TargetId, TargetUniqueId, TargetIsMonster, located))
        stage->GetCameraPositionAndRotation(AvaterPositionType, CameraPresetLayoutType, located.BodySizeType,
                                            CameraPresetShotType, CameraPresetDirectionType, CameraPresetPositionType,
                                            CameraPresetAngleType, position, rotation);
    const Quaternion turn = Quaternion::Euler(rotation);
    // A dolly takes two changes in this order: first to the offset start with duration 0, then the
    // blend to the real placement. The second call also overwrites the completion time, so DoExit
    // sees the blend's end. A cut has no time to travel in and skips the first step.
    if (duration > 0 && PresetMove != Episode::CameraPresetMoveType::None)
        ChangeFixedCamera(GetMoveOriginPoint(position, turn, PresetMove), turn, 0);
    ChangeFixedCamera(position, turn, duration);
    return {};
}

// Takes the body size from the command's own field and does not look the target up. It also goes
// straight to the final placement, without the dolly's start.
void FixedCameraPresetEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    Vector3 position = Position;
    Vector3 rotation = Rotation;
    const auto stage = parameter->Status().GetAddtionalStatus<EpisodeTalk3dStatus>();
    const Ptr<EpisodeTypeEpisodeCommand>& setting = parameter->Status().EpisodeSetting;
    if (stage && setting && setting->AutoLocation)
        stage->GetCameraPositionAndRotation(AvaterPositionType, CameraPresetLayoutType, AvaterBodySizeType,
                                            CameraPresetShotType, CameraPresetDirectionType, CameraPresetPositionType,
                                            CameraPresetAngleType, position, rotation);
    ChangeFixedCamera(position, Quaternion::Euler(rotation), -1);
}

Routine FixedCameraPresetEpisodeCommand::DoExit(Ptr<ExitParameter>) {
    // Acts only while the blend still has time left. With a completion time of 12, leaving at 11
    // enters the branch and leaving at 13 does not; after a cut the time has already passed.
    if (Clock::Time() <= m_CompleteTime)
        if (const Handle<CameraManager> cameras = Cameras())
            cameras->ReflectPropertyImmediate();
    return {};
}

// Moves along a path.

Vector3 MoveCameraEpisodeCommand::GetBezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Routine MoveCameraEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    StopCameraRoutines();
    m_CameraOperator = OperateNow();
    if (!m_CameraOperator)
        co_return;
    const auto done = std::make_shared<bool>(false);
    // A Bezier path always runs with linear progress, so EaseType has an effect only on the
    // straight line.
    StartCameraRoutine(MoveCamera(IsUseBezier ? Episode::TweenEaseType::Linear : EaseType, done));
    co_await WaitUntil([done] { return *done; });
}

Routine MoveCameraEpisodeCommand::MoveCamera(Episode::TweenEaseType easeType, std::shared_ptr<bool> done) {
    // With a MoveTime of 0 the loop is skipped, which also avoids the division by zero, and the
    // camera goes straight to the end position. With 2 seconds, linear easing and 0.5 elapsed, e
    // is 0.25: a line from (0, 0, 0) to (4, 0, 0) is at (1, 0, 0).
    for (float elapsed = 0; elapsed < MoveTime; elapsed += Clock::DeltaTime()) {
        const float e = Eased(easeType, elapsed / MoveTime);
        // The clamp holds the straight line between its ends even when the ease overshoots. The
        // field of view below uses e unclamped and can swing past its end value.
        const Vector3 point = IsUseBezier ? GetBezierPoint(StartPosition, StartTangent, MovedTangent, MovedPosition, e)
                                          : StartPosition + (MovedPosition - StartPosition) * std::clamp(e, 0.f, 1.f);
        m_CameraOperator->SetPosition(point);
        if (IsTarget)
            m_CameraOperator->SetRotation(Looking(point, TargetPosition));
        if (IsChangeFov)
            m_CameraOperator->SetFov(StartFov + e * (MovedFov - StartFov));
        co_await NextFrame();
    }
    // The loop stops before progress reaches 1, so the end point is set here. At t = 1 the curve
    // gives MovedPosition, which makes this right for the straight line as well.
    m_CameraOperator->SetPosition(GetBezierPoint(StartPosition, StartTangent, MovedTangent, MovedPosition, 1));
    *done = true;
}

void MoveCameraEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    const Ptr<CameraOperator> camera = OperateNow();
    if (!camera)
        return;
    camera->SetPosition(MovedPosition);
    if (IsTarget)
        camera->SetRotation(Looking(MovedPosition, TargetPosition));
    if (IsChangeFov)
        camera->SetFov(MovedFov);
}

Routine MoveCameraFromParentEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    StopCameraRoutines();
    m_CameraOperator = OperateNow();
    const Handle<Transform> parent = GetParent(*parameter, ObjectType, ParentId, UniqueId);
    if (!m_CameraOperator || !parent)
        co_return;
    const auto done = std::make_shared<bool>(false);
    StartCameraRoutine(MoveCamera(parent, done));
    co_await WaitUntil([done] { return *done; });
    // Started only after the move is done, since both routines write the camera's position. It
    // also brings the camera to the exact end point, which the move's loop does not reach.
    StartCameraRoutine(KeepParentPosition(parent));
}

Routine MoveCameraFromParentEpisodeCommand::MoveCamera(Handle<Transform> parent, std::shared_ptr<bool> done) {
    for (float elapsed = 0; elapsed < MoveTime && parent; elapsed += Clock::DeltaTime()) {
        const float e = Eased(EaseType, elapsed / MoveTime);
        const Vector3 point =
            MoveCameraEpisodeCommand::GetBezierPoint(StartPosition, StartTangent, MovedTangent, MovedPosition, e);
        // The path is relative to the parent, whose position is read anew each frame, so the whole
        // path travels with a moving member.
        m_CameraOperator->SetPosition(parent->Position() + point);
        // The point and TargetPosition are both relative to the parent, so its position would
        // cancel out of the direction and is left out.
        if (IsTarget)
            m_CameraOperator->SetRotation(Looking(point, TargetPosition));
        if (IsChangeFov)
            m_CameraOperator->SetFov(StartFov + e * (MovedFov - StartFov));
        co_await NextFrame();
    }
    *done = true;
}

// Updates the position alone; the rotation and field of view stay as the move left them.
Routine MoveCameraFromParentEpisodeCommand::KeepParentPosition(Handle<Transform> parent) {
    while (parent) {
        m_CameraOperator->SetPosition(parent->Position() + MovedPosition);
        co_await NextFrame();
    }
}

void MoveCameraFromParentEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Handle<Transform> parent = GetParent(*parameter, ObjectType, ParentId, UniqueId);
    if (!parent)
        return;
    const Ptr<CameraOperator> camera = OperateNow();
    if (!camera)
        return;
    camera->SetPosition(parent->Position() + MovedPosition);
    if (IsTarget)
        camera->SetRotation(Looking(MovedPosition, TargetPosition));
    if (IsChangeFov)
        camera->SetFov(MovedFov);
}

// Turns and orbits.

namespace {

/// Holds the camera where it is and hands it to the operating camera.
Ptr<CameraOperator> FreezeCamera() {
    const Handle<CameraManager> cameras = Cameras();
    const Handle<Camera> camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera)
        return nullptr;
    // The current pose and field of view are read before the change and passed back as a fixed
    // camera, so the picture does not jump when the operating camera takes over.
    const Handle<Transform> pose = camera->GetTransform();
    cameras->ChangeFixedCamera(pose->Position(), pose->Rotation(), camera->fieldOfView, -1, nullptr, false);
    return cameras->ChangeOperatingCamera(-1);
}

Quaternion MainCameraRotation() {
    const Handle<CameraManager> cameras = Cameras();
    const Handle<Camera> camera = cameras ? cameras->MainCamera() : nullptr;
    return camera ? camera->GetTransform()->Rotation() : Quaternion::Identity();
}

} // namespace

Routine RotateCameraEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    StopCameraRoutines();
    const auto done = std::make_shared<bool>(false);
    StartCameraRoutine(RotateCamera(done));
    co_await WaitUntil([done] { return *done; });
}

Routine RotateCameraEpisodeCommand::RotateCamera(std::shared_ptr<bool> done) {
    m_CameraOperator = FreezeCamera();
    // The flag has to be set on this path too, or the waiting DoExecute would never end.
    if (!m_CameraOperator) {
        *done = true;
        co_return;
    }
    // Read once before the loop, because every step turns from the same start; reading it each
    // frame would add the turns up.
    const Quaternion base = MainCameraRotation();
    for (float elapsed = 0; elapsed < Time; elapsed += Clock::DeltaTime()) {
        // Scales the angles rather than blending two rotations, so a turn of 360 degrees goes all
        // the way round. For (0, 90, 0) over 2 seconds, 0.5 seconds in gives 22.5 degrees.
        // Multiplying on the right applies the turn in the camera's own axes.
        m_CameraOperator->SetRotation(base * Quaternion::Euler(Rotation * (elapsed / Time)));
        co_await NextFrame();
    }
    m_CameraOperator->SetRotation(base * Quaternion::Euler(Rotation));
    *done = true;
}

void RotateCameraEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    const Quaternion base = MainCameraRotation();
    if (const Ptr<CameraOperator> camera = OperateNow())
        camera->SetRotation(base * Quaternion::Euler(Rotation));
}

// Turns the arm from the centre to the start about the axis, then moves it back to the centre.
// From (2, 0, 0) around the origin, half of 360 degrees about Y gives (-2, 0, 0). The distance to
// the centre stays the same throughout.
Vector3 RotateAxisCameraEpisodeCommand::OrbitPoint(float fraction) const {
    return Quaternion::AngleAxis(fraction * Degrees, GetAxis(Axis)) * (StartPosition - CenterPosition) + CenterPosition;
}

// The offset is added to the position only. It would shift the camera and the centre alike, so the
// direction between them does not change. m_CameraOperator must be set before this is called.
void RotateAxisCameraEpisodeCommand::PlaceAt(Vector3 offset, float fraction) {
    const Vector3 point = OrbitPoint(fraction);
    m_CameraOperator->SetPosition(point + offset);
    m_CameraOperator->SetRotation(Looking(point, CenterPosition));
}

Routine RotateAxisCameraEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    StopCameraRoutines();
    const auto done = std::make_shared<bool>(false);
    StartCameraRoutine(RotateAxisCamera(nullptr, done));
    co_await WaitUntil([done] { return *done; });
}

Routine RotateAxisCameraEpisodeCommand::RotateAxisCamera(Handle<Transform> parent, std::shared_ptr<bool> done) {
    m_CameraOperator = FreezeCamera();
    if (!m_CameraOperator) {
        *done = true;
        co_return;
    }
    for (float elapsed = 0;; elapsed += Clock::DeltaTime()) {
        // Once the time is up the fraction is exactly 1, and the exit check comes after the
        // placement, so the final pose is always written. With a Time of 1 and frames of 0.4, the
        // last pass is at 1.2 and uses 1. A Time of 0 places the end pose at once and never
        // divides.
        const float fraction = elapsed < Time ? Eased(EaseType, elapsed / Time) : 1;
        // A null parent means an orbit in world space, with a zero offset. The test is made each
        // frame because the parent can go away during the orbit.
        PlaceAt(parent ? parent->Position() : Vector3(), fraction);
        if (elapsed >= Time)
            break;
        co_await NextFrame();
    }
    *done = true;
}

void RotateAxisCameraEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    m_CameraOperator = OperateNow();
    if (m_CameraOperator)
        PlaceAt({}, 1);
}

Routine RotateAxisCameraFromParentEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    StopCameraRoutines();
    const Handle<Transform> parent = GetParent(*parameter, ObjectType, ParentId, UniqueId);
    if (!parent)
        co_return;
    const auto done = std::make_shared<bool>(false);
    StartCameraRoutine(RotateAxisCamera(parent, done));
    co_await WaitUntil([done] { return *done; });
    // RotateAxisCamera has set m_CameraOperator by now, or left it null when there was no camera;
    // the follow routine checks for that and then ends at once.
    StartCameraRoutine(KeepParentPosition(parent));
}

Routine RotateAxisCameraFromParentEpisodeCommand::KeepParentPosition(Handle<Transform> parent) {
    while (parent && m_CameraOperator) {
        // Holds the end point of the orbit relative to the parent. The rotation needs no update,
        // because the centre moves along with the parent.
        m_CameraOperator->SetPosition(OrbitPoint(1) + parent->Position());
        co_await NextFrame();
    }
}

void RotateAxisCameraFromParentEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Handle<Transform> parent = GetParent(*parameter, ObjectType, ParentId, UniqueId);
    if (!parent)
        return;
    m_CameraOperator = OperateNow();
    if (m_CameraOperator)
        PlaceAt(parent->Position(), 1);
}

} // namespace Velk
