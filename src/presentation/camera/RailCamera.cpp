/*
 * Places a camera on a path of points according to where its target stands, and holds the trigger
 * volumes that switch cameras. RailCamera asks the path for the point nearest to the target, then
 * looks from there at the focus. Entering a volume passes a path, a return to the follow camera or
 * a town's settings to the CameraManager; without a manager these calls do nothing.
 */
#include "presentation/camera/RailCamera.h"

#include "engine/core/Log.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/curves/BezierCurve.h"

namespace Velk {

VELK_REGISTER(CameraRailLinePathPoint) {
    VELK_FIELDS(Position, PositionOffset, LookAtOffset);
}
VELK_REGISTER(CameraTownInfo) {
    VELK_FIELDS(FOV, SmoothTime, Offset, Near, Far, Distance, Horizontal, Vertical);
}
VELK_REGISTER(CameraRailLinePath) {
    VELK_FIELDS(PathPoints);
}
VELK_REGISTER(CameraCollision) {
    VELK_FIELDS(m_GizmoView);
}
VELK_REGISTER(CameraRailLineEnter) {
    VELK_FIELDS(RailId, m_Path);
}
VELK_REGISTER(CameraRailLineEnterBox) {}
VELK_REGISTER(CameraRailLineEnterSphere) {}
VELK_REGISTER(CameraRailLineExit) {}
VELK_REGISTER(CameraRailLineExitBox) {}
VELK_REGISTER(CameraRailLineExitSphere) {}
VELK_REGISTER(CameraRailLine) {
    VELK_FIELDS(m_Path, m_EnterList);
}
VELK_REGISTER(CameraTownInfoCollision) {
    VELK_FIELDS(m_Info);
}
VELK_REGISTER(CameraTownInfoBox) {}
VELK_REGISTER(CameraTownInfoSphere) {}
VELK_REGISTER(CameraTownRoot) {
    VELK_FIELDS(m_DefaultCameraInfo);
}

// Joins neighbouring points, so three points make two lines. Positions are taken to world space,
// while the two offsets are copied as they are and later added along world axes.
void CameraRailLinePath::ComputePathLine() {
    std::vector<Line> lines;
    const Handle<Transform>& transform = GetTransform();
    for (std::size_t k = 1; k < PathPoints.size(); ++k) {
        Line line;
        line.From = PathPoints[k - 1];
        line.From.Position = transform->TransformPoint(PathPoints[k - 1].Position);
        line.To = PathPoints[k];
        line.To.Position = transform->TransformPoint(PathPoints[k].Position);
        line.Length = Vector3::Distance(line.From.Position, line.To.Position);
        lines.push_back(line);
    }
    m_PathLines = std::move(lines);
}

std::optional<CameraRailLinePathPoint> CameraRailLinePath::ComputeCurrentPathPoint(const Handle<Transform>& target,
                                                                                   bool recalculate) {
    // Fewer than two points make no line, and the search below would have nothing to choose.
    if (PathPoints.size() < 2) {
        EngineLog::Error("Pathが設定されていないレールポイントです。" + GetSceneObject()->Name());
        return std::nullopt;
    }
    // The lines are kept in world space, so a path whose transform or points have changed needs
    // `recalculate`.
    if (recalculate || !m_PathLines)
        ComputePathLine();
    const Vector3 position = target ? target->Position() : Vector3::Zero();
    const Line* best = nullptr;
    float bestT = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Line& line : *m_PathLines) {
        float t = 0;
        const Vector3 nearest =
            LineUtility::NearestPointFromPosition(line.From.Position, line.To.Position, position, t);
        const float distance = Vector3::Distance(nearest, position);
        // On a tie the earlier line wins, as when the target is nearest to a joint that two lines
        // share.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &line;
            bestT = t;
        }
    }
    // Offsets are blended by the same share as the position: a quarter of the way between heights
    // of 0 and 4, the offset is 1.
    return CameraRailLinePathPoint{
        .Position = Vector3::Lerp(best->From.Position, best->To.Position, bestT),
        .PositionOffset = Vector3::Lerp(best->From.PositionOffset, best->To.PositionOffset, bestT),
        .LookAtOffset = Vector3::Lerp(best->From.LookAtOffset, best->To.LookAtOffset, bestT),
    };
}

void RailCamera::OnExecute() {
    const Handle<CameraRailLinePath>& path = m_Parameter->railLinePath;
    if (!path)
        return;
    const auto point = path->ComputeCurrentPathPoint(m_Parameter->cameraTransform.target);
    if (!point)
        return;
    // The position is set outright with no easing, so the camera's motion follows the target's
    // progress along the path directly.
    const Vector3 position = point->Position + point->PositionOffset;
    const Vector3 lookAt = m_Parameter->TargetFocusPosition() + point->LookAtOffset;
    m_Property->position = position;
    m_Property->rotation = Quaternion::LookRotation(lookAt - position, Vector3::Up());
}

void CameraCollision::WhenEnabled() {
    // Without a collider the object keeps its layer too.
    if (const Handle<Collider> collider = GetComponent<Collider>()) {
        collider->SetTrigger(true);
        GetSceneObject()->SetLayer(CAMERA_VOLUME_LAYER);
    }
}

void CameraRailLineEnter::DoTriggerEnter(const Handle<Collider>& /*other*/) {
    if (CameraManager::IsValid())
        CameraManager::I()->ChangeRailCamera(m_Path);
}

void CameraRailLineExit::DoTriggerEnter(const Handle<Collider>& /*other*/) {
    if (CameraManager::IsValid())
        CameraManager::I()->ChangeFollowCamera(-1, nullptr);
}

void CameraRailLine::WhenCreated() {
    // Hands the line's own path to its entry volumes, skipping empty entries, so that entering one
    // of them selects this rail.
    for (const Handle<CameraRailLineEnter>& enter : m_EnterList)
        if (enter)
            enter->SetPath(m_Path);
}

void CameraTownInfoCollision::DoTriggerEnter(const Handle<Collider>& /*other*/) {
    if (CameraManager::IsValid())
        CameraManager::I()->ChangeTownInfo(m_Info);
}

// Sets the town's default at creation; the volumes pass their own settings later, upon entry. If
// no manager exists at that moment, the default is not passed again from here.
void CameraTownRoot::WhenCreated() {
    if (CameraManager::IsValid())
        CameraManager::I()->ChangeTownDefaultInfo(m_DefaultCameraInfo);
}

} // namespace Velk
