#pragma once

#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "presentation/camera/CameraBehaviour.h"

namespace Velk {

class SimpleAnimationPlayer;

/// Plays a clip on a hidden virtual camera and copies its pose, relative to the target when there is one. A local
/// scale z of 1.1 or more on the virtual camera is its field of view.
class AnimationCamera final : public CameraBehaviourBase {
public:
    static constexpr std::string_view VIRTUAL_CAMERA_NAME = "AnimationVirtualCamera";
    static constexpr float NOT_FOV = 1.1f;
    /// A clip's field of view stays below a half turn.
    static constexpr float MAX_FOV = 179;

    AnimationCamera(Ptr<CameraParameter> parameter, Handle<Transform> owner);

    void Enter() override;
    void OnExecute() override;
    void Exit() override;
    /// Poses the clip at its end and runs the end callbacks.
    void ImmediateEnd();

private:
    void MakeVirtualCamera();
    void UpdateProperty();
    void InvokeEnd();

    Handle<Transform> m_Owner;
    Handle<Transform> m_AnimationResult;
    Handle<SimpleAnimationPlayer> m_AnimationPlayer;
};

/// A hold on the animation camera that can end its clip early.
class AnimationCameraHandler final : public Object {
public:
    explicit AnimationCameraHandler(Ptr<AnimationCamera> behaviour) : m_Behaviour(std::move(behaviour)) {}
    void ImmediateEnd() {
        if (m_Behaviour)
            m_Behaviour->ImmediateEnd();
    }

private:
    Ptr<AnimationCamera> m_Behaviour;
};

struct CameraAnimationShapeClipSet {
    CharacterBodyShape bodyShape{};
    Ptr<AnimationClip> animationClip;
};

struct CameraAnimationSet {
    MountType mountType{};
    std::vector<CameraAnimationShapeClipSet> shapeClipSetList;
};

class VictoryPerformanceDataCameraAnimations : public Asset {
public:
    /// The first clip for the body shape in the first set of the mount type; none without one.
    Ptr<AnimationClip> FindClip(MountType mountType, CharacterBodyShape bodyShape) const;

    std::vector<CameraAnimationSet> cameraAnimationSetList;

private:
    VELK_REFLECT(VictoryPerformanceDataCameraAnimations);
};

/// Where the party stands and what the camera plays for the victory of a quest.
class VictoryPerformanceData : public Asset {
public:
    Vector3 playerPositioningCenterOffset;
    Vector3 playerPosition1;
    Vector3 playerPosition2;
    Vector3 playerPosition3;
    Vector3 cameraInitalPositionFromPlayer1;
    float cameraInitalLookDownAngle = 0;
    /// The performance can be skipped after this many seconds.
    float enableSkipWaitTime = 0;
    Ptr<VictoryPerformanceDataCameraAnimations> cameraAnimations;

private:
    VELK_REFLECT(VictoryPerformanceData);
};

/// Plays the victory camera of a unit, relative to the player character: the clip of its mount type and body
/// shape, without blend. Without one, the camera falls back to the follow camera with a logged error. Skipping the
/// performance calls the handler's `ImmediateEnd`.
Ptr<AnimationCameraHandler> PlayVictoryCamera(const VictoryPerformanceData& data, MountType mountType,
                                              CharacterBodyShape bodyShape, const Handle<Transform>& player,
                                              const Action<>& onEnd);

} // namespace Velk
