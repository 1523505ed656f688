/*
 * Two placements drive the view: the goal in the shared camera parameter, and a current one that
 * chases it. On each update the town info in force is written into the goal, the current placement
 * closes part of the gap, and the result becomes the position, rotation and field of view of the
 * camera property. Entering copies the goal outright instead, so the view starts settled.
 */
#include "presentation/camera/TownCamera.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraSettings.h"

namespace Velk {

namespace {

/// A right angle less the authored angle: 90 degrees gives no turn.
float FromAuthored(float degrees) {
    return 90 - degrees;
}

// The share of the remaining gap to close in this frame: 0.02 s over 0.5 s gives 0.04. A smoothing
// time of zero or less gives 1, which snaps and avoids the division.
float Rate(float dt, float smoothTime) {
    return Math::Clamp01(smoothTime > 0 ? dt / smoothTime : 1);
}

} // namespace

// The zone's info wins. Without one the default is dereferenced unchecked, so callers first make
// sure that one of the two exists.
const CameraTownInfo& TownCamera::CurrentInfo() const {
    return m_Parameter->townInfo ? *m_Parameter->townInfo : *m_Parameter->townDefaultInfo;
}

void TownCamera::Enter() {
    if (!m_Parameter->townDefaultInfo) {
        if (CameraManager::IsValid())
            CameraManager::I()->ChangeFollowCamera(-1, nullptr);
        EngineLog::Warning("街カメラの情報がありません");
        return;
    }
    const CameraTransform& goal = m_Parameter->cameraTransform;
    m_CurrentTransform.SetPose(goal);
    m_CurrentTargetPosition = m_Parameter->TargetFocusPosition();
    // The goal must hold the town's angles before it is copied, or the camera would start at the
    // old goal and glide in.
    ApplyTownInfo(CurrentInfo());
    SetCurrentTransformImmediately();
}

void TownCamera::OnExecute() {
    if (!m_Parameter->townDefaultInfo && !m_Parameter->townInfo)
        return;
    const CameraTownInfo& info = CurrentInfo();
    ApplyTownInfo(info);
    lastSmoothTime = 2 * info.SmoothTime;
    UpdateCurrentTransform(lastSmoothTime);
    UpdateProperty();
}

void TownCamera::ApplyTownInfo(const CameraTownInfo& info) {
    CameraTransform& goal = m_Parameter->cameraTransform;
    goal.distance = info.Distance;
    // With `Horizontal` 90, a `Vertical` of 60 tips the arm 30 degrees upwards: at distance 10 the
    // camera sits 5 above the focus.
    goal.verticalRot = Quaternion::AngleAxis(FromAuthored(info.Vertical), -Vector3::Right());
    goal.horizontalRot = Quaternion::AngleAxis(FromAuthored(info.Horizontal), Vector3::Up());
    goal.fov = info.FOV;
    goal.offset = info.Offset;
}

void TownCamera::SetCurrentTransformImmediately() {
    const CameraTransform& goal = m_Parameter->cameraTransform;
    m_CurrentTransform.SetPose(goal);
    m_CurrentTargetPosition = m_Parameter->TargetFocusPosition();
    UpdateProperty();
}

void TownCamera::UpdateCurrentTransform(float smoothTime) {
    const float dt = Clock::DeltaTime();
    const float rate = Rate(dt, smoothTime);
    const CameraTransform& goal = m_Parameter->cameraTransform;
    CameraTransform& current = m_CurrentTransform;
    current.distance = Math::Lerp(current.distance, goal.distance, rate);
    current.fov = Math::Lerp(current.fov, goal.fov, rate);
    current.verticalRot = Quaternion::Slerp(current.verticalRot, goal.verticalRot, rate);
    current.horizontalRot = Quaternion::Slerp(current.horizontalRot, goal.horizontalRot, rate);
    current.offset = Vector3::Lerp(current.offset, goal.offset, rate);
    const auto& follow = m_Parameter->FollowSetting();
    // Without a follow setting the rate is 1, so the focus sticks to the target.
    const float lookAtRate = Rate(dt, follow ? follow->SmoothTimeLookAt : 0);
    m_CurrentTargetPosition = Vector3::Lerp(m_CurrentTargetPosition, m_Parameter->TargetFocusPosition(), lookAtRate);
}

void TownCamera::UpdateProperty() {
    const Quaternion rotation = m_CurrentTransform.Rotation();
    // The offset is added unrotated, along the world's axes, and shifts the camera without turning
    // it.
    m_Property->position = m_CurrentTargetPosition + m_CurrentTransform.offset +
                           rotation * Vector3::Forward() * m_CurrentTransform.distance;
    m_Property->rotation = rotation * CameraCommonParameterSetting::ROTATE_HORIZONTAL_Y_180_DEG();
    m_Property->fov = m_CurrentTransform.fov;
}

} // namespace Velk
