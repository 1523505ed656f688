#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {
class AnimationClip;
}

namespace Velk {

class Character;
class CameraCommonParameterSetting;
class CameraRailLinePath;
class FollowCameraCommonParameterSetting;
class FollowCameraParameterSetting;

/// What the behaviours steer: a focus, and where the camera lies from it.
struct CameraTransform {
    Handle<Transform> target;
    Handle<Character> targetCharacter;
    float distance = 0;
    /// The pitch.
    Quaternion verticalRot;
    /// The yaw.
    Quaternion horizontalRot;
    float fov = 60;
    Vector3 offset;
    /// 0 or more replaces the distance when the follow camera places itself.
    float overrideDistance = -1;

    /// Takes the other's distance, rotations, field of view and offset; keeps the targets and the override.
    void SetPose(const CameraTransform& other) {
        distance = other.distance;
        verticalRot = other.verticalRot;
        horizontalRot = other.horizontalRot;
        fov = other.fov;
        offset = other.offset;
    }
    Quaternion Rotation() const { return horizontalRot * verticalRot; }
    /// The camera's place relative to its focus.
    Vector3 Position() const { return Rotation() * Vector3::Forward() * distance; }
};

class ICameraProperty {
public:
    virtual ~ICameraProperty() = default;
    virtual Vector3 GetPosition() const = 0;
    virtual Quaternion GetRotation() const = 0;
};

/// A pose of the camera.
class CameraProperty final : public Object, public ICameraProperty {
public:
    CameraProperty() = default;
    CameraProperty(Vector3 position, Quaternion rotation, float fov)
        : position(position), rotation(rotation), fov(fov) {}

    Ptr<CameraProperty> Clone() const { return Make<CameraProperty>(position, rotation, fov); }
    Vector3 GetPosition() const override { return position; }
    Quaternion GetRotation() const override { return rotation; }

    Vector3 position;
    Quaternion rotation;
    float fov = 60;
};

/// A town's camera: its distance, angles and lens.
struct CameraTownInfo {
    float FOV = 60;
    float SmoothTime = 0.3f;
    Vector3 Offset;
    float Near = 1;
    float Far = 1000;
    float Distance = 10;
    float Horizontal = 90;
    float Vertical = 70;
};

/// The state that the camera manager and all its behaviours share.
class CameraParameter final : public Object {
public:
    CameraParameter(Ptr<CameraCommonParameterSetting> common, Ptr<FollowCameraCommonParameterSetting> followCommon);

    /// The forced lock-on setting while one is set, else the current one.
    const Ptr<FollowCameraParameterSetting>& FollowSetting() const {
        return m_ForceSetFollowCameraParameterSetting ? m_ForceSetFollowCameraParameterSetting
                                                      : m_CurrentFollowCameraParameterSetting;
    }
    Vector3 TargetTopPosition() const;
    Vector3 TargetFocusPosition() const;
    bool IsLookRequest() const { return isLookForwardRequest || isLookDirectionRequest; }

    Handle<Camera> camera;
    Handle<Transform> transform;
    CameraTransform cameraTransform;
    Ptr<FollowCameraParameterSetting> m_CurrentFollowCameraParameterSetting;
    Ptr<FollowCameraParameterSetting> m_ForceSetFollowCameraParameterSetting;
    Ptr<FollowCameraCommonParameterSetting> FollowCommonSetting;
    Ptr<CameraCommonParameterSetting> CommonSetting;
    /// By the transform of a lock-on target. Insertion order is kept for stable iteration.
    std::vector<std::pair<Handle<Transform>, Ptr<FollowCameraParameterSetting>>> m_DynamicLockonCameraSettingList;
    bool isGamePadControl = false;
    bool isFreeViewRequest = false;
    Vector2 freeViewDirection;
    float freeViewDistance = 0;
    Vector3 lookForwardRequestDirection;
    Handle<Transform> lockOnTarget;
    Handle<Character> lockOnCharacter;
    bool isLookForwardRequest = false;
    bool isLookDirectionRequest = false;
    bool isLookImmediately = false;
    bool isMoveImmediately = false;
    bool isForceMoveMode = false;
    bool isForceChangeSmoothTimeLookAt = false;
    float forceChangeSmoothTimeLookAtValue = 0;
    bool isForceChangeSmoothRateH = false;
    float forceChangeSmoothRateH = 0;
    float gamePadCameraSpeedSetting = 0;
    Handle<CameraRailLinePath> railLinePath;
    /// The town's own angle, set by its camera root; none away from a town.
    std::optional<CameraTownInfo> townDefaultInfo;
    /// The angle of the town camera zone the camera is in; none outside every zone.
    std::optional<CameraTownInfo> townInfo;
    Ptr<AnimationClip> animClip;
    Action<> onEndAnimation;
    bool isActivateInclination = true;
    Curve MoveRotRangeCurve;
    Curve AttackRotRangeCurve;
    Curve AttackRotRangeCurveForGamePad;
};

} // namespace Velk
