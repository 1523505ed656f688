/*
 * Drives the camera from a clip that plays on a helper scene object. Enter activates the object
 * and starts the clip, OnExecute copies the animated pose into the camera's property and reports
 * the end once the player stops, and Exit hides the object and drops the clip. The clip, the
 * target and the end callback all live in the shared parameter, so they must be set there before
 * Enter.
 */
#include "presentation/camera/AnimationCamera.h"

#include "app/animation/SimpleAnimationPlayer.h"
#include "engine/core/Log.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(CameraAnimationShapeClipSet) {
    VELK_FIELDS(bodyShape, animationClip);
}
VELK_REGISTER(CameraAnimationSet) {
    VELK_FIELDS(mountType, shapeClipSetList);
}
VELK_REGISTER(VictoryPerformanceDataCameraAnimations) {
    VELK_FIELDS(cameraAnimationSetList);
}
VELK_REGISTER(VictoryPerformanceData) {
    VELK_FIELDS(playerPositioningCenterOffset, playerPosition1, playerPosition2, playerPosition3,
                cameraInitalPositionFromPlayer1, cameraInitalLookDownAngle, enableSkipWaitTime, cameraAnimations);
}

Ptr<AnimationClip> VictoryPerformanceDataCameraAnimations::FindClip(MountType mountType,
                                                                    CharacterBodyShape bodyShape) const {
    for (const CameraAnimationSet& set : cameraAnimationSetList) {
        // A set with an empty list is passed over, so a later set for the same mount can still
        // answer.
        if (set.mountType != mountType || set.shapeClipSetList.empty())
            continue;
        for (const CameraAnimationShapeClipSet& shape : set.shapeClipSetList)
            if (shape.bodyShape == bodyShape)
                return shape.animationClip;
        // The first filled set for the mount decides: if it lacks the body shape, later sets are
        // not tried.
        return nullptr;
    }
    return nullptr;
}

AnimationCamera::AnimationCamera(Ptr<CameraParameter> parameter, Handle<Transform> owner)
    : CameraBehaviourBase(std::move(parameter)), m_Owner(std::move(owner)) {
    MakeVirtualCamera();
}

void AnimationCamera::MakeVirtualCamera() {
    const Handle<SceneObject> camera = SceneObject::Create(std::string(VIRTUAL_CAMERA_NAME), m_Owner);
    m_AnimationPlayer = camera->AddComponent<SimpleAnimationPlayer>();
    m_AnimationResult = camera->GetTransform();
    // Stays inactive until Enter, so that the helper does nothing while another camera is in use.
    camera->SetActive(false);
}

void AnimationCamera::Enter() {
    // With nothing to play, control goes to the follow camera, provided that the manager exists.
    if (!m_Parameter->animClip) {
        EngineLog::Error("カメラアニメーションの再生に失敗しました");
        if (CameraManager::IsValid())
            CameraManager::I()->ChangeFollowCamera(-1, nullptr);
        return;
    }
    // The helper is made again if its handle has become empty since construction.
    if (!m_AnimationResult)
        MakeVirtualCamera();
    m_AnimationResult->GetSceneObject()->SetActive(true);
    m_AnimationPlayer->Play(m_Parameter->animClip, 0, 1, 0);
    // With a target, the first pose is written at once instead of waiting for the next OnExecute.
    if (m_Parameter->cameraTransform.target) {
        UpdateProperty();
        WriteToCamera();
    }
}

void AnimationCamera::UpdateProperty() {
    Vector3 position = m_AnimationResult->Position();
    Quaternion rotation = m_AnimationResult->Rotation();
    if (const Handle<Transform>& target = m_Parameter->cameraTransform.target) {
        // Treats the animated pose as relative to the target: rotate first, then move. With the
        // target at (10, 0, 0) turned 180 degrees about y, a clip position of (0, 0, 2) becomes
        // (10, 0, -2). The target's scale has no effect.
        position = target->Rotation() * position + target->Position();
        rotation = target->Rotation() * rotation;
    }
    m_Property->position = position;
    m_Property->rotation = rotation;
    // The clip carries the field of view in its z scale. A value below NOT_FOV leaves the current
    // one unchanged, and one above MAX_FOV is capped.
    const float scaleZ = m_AnimationResult->LocalScale().z;
    if (scaleZ >= NOT_FOV)
        m_Property->fov = std::min(scaleZ, MAX_FOV);
}

void AnimationCamera::OnExecute() {
    if (!m_AnimationResult)
        return;
    // Comes before the end check, so the last pose is already in the property when the callback
    // runs.
    UpdateProperty();
    if (!m_AnimationPlayer->IsPlaying())
        InvokeEnd();
}

void AnimationCamera::Exit() {
    if (m_AnimationResult)
        m_AnimationResult->GetSceneObject()->SetActive(false);
    // Entering again needs a new clip, or Enter takes its error path.
    m_Parameter->animClip = nullptr;
}

void AnimationCamera::ImmediateEnd() {
    // Puts the player at the clip's full length, its final pose, before the end is reported.
    if (m_AnimationPlayer && m_Parameter->animClip)
        m_AnimationPlayer->Set(m_Parameter->animClip, m_Parameter->animClip->Length(), 1, false);
    InvokeEnd();
}

void AnimationCamera::InvokeEnd() {
    // The callback is taken out before it runs, so it fires once even if the end is reported
    // again, and a new one that it stores in the parameter is not wiped.
    Action<> onEnd = std::exchange(m_Parameter->onEndAnimation, {});
    onEnd.Invoke();
}

Ptr<AnimationCameraHandler> PlayVictoryCamera(const VictoryPerformanceData& data, MountType mountType,
                                              CharacterBodyShape bodyShape, const Handle<Transform>& player,
                                              const Action<>& onEnd) {
    if (!CameraManager::IsValid())
        return nullptr;
    // Without a table or a matching entry the clip is null, and the camera change is still
    // requested with it.
    const Ptr<AnimationClip> clip =
        data.cameraAnimations ? data.cameraAnimations->FindClip(mountType, bodyShape) : nullptr;
    return CameraManager::I()->ChangeAnimationCamera(clip, player, onEnd, -1, nullptr, true);
}

} // namespace Velk
