#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Asset.h"

namespace Velk {

class ZoomBlurControllData;

/// The curves that camera blends share.
class CameraCommonParameterSetting : public Asset {
public:
    /// Half a turn about the up axis: a camera placed along a rotation's forward looks back along it.
    static Quaternion ROTATE_HORIZONTAL_Y_180_DEG();

    Curve EaseInCurve;
    Curve EaseOutCurve;
    /// The curve of a blend that names none.
    Curve EaseInOutCurve;

private:
    VELK_REFLECT(CameraCommonParameterSetting);
};

/// Tunes the follow camera. Callers load one from "CameraSettings/FollowCameraSettings/", push a copy on the camera
/// manager and remove that copy again.
class FollowCameraParameterSetting : public Asset {
public:
    /// The folder that every follow setting lies in.
    static constexpr std::string_view FOLDER = "CameraSettings/FollowCameraSettings/";

    /// A copy of the setting at that path below the folder, or none. A name that would leave the folder (with "..",
    /// a backslash or a leading "/") is refused with a logged error.
    static Ptr<FollowCameraParameterSetting> LoadCopy(std::string_view name);

    /// Among pushed settings, the highest wins; on equal priority the newer.
    int Priority = 0;
    float DefaultDistance = 15;
    /// Above 0, the field of view; else the common one.
    float DefaultFOV = 0;
    /// The pitch; normalised as it is read, and none when zero.
    Quaternion DefaultVerticalRot;
    /// Above the top position, turned with the yaw.
    Vector3 DefaultFocusOffsetFromTop{0, 1, 0};
    /// Above the target's position.
    Vector3 DefaultPlayerTopOffset{0, 1, 0};
    /// A scene object to lock on to while this setting is current.
    std::string ForceLockonObjectName;
    float CameraTargetMovingThreshold = 0.001f;
    float SmoothTimeOffset = 0.2f;
    float SmoothTimeLookAt = 0.05f;
    float SmoothTimeD = 0.2f;
    float SmoothTimeV = 0.2f;
    float SmoothTimeH = 0.1f;
    float SmoothTimeLookDirection = 0.05f;
    /// How much the target's own forward weighs when the camera swings behind a moving target.
    float PositioningBackSpeed = 0.03f;
    bool IsOverrideRangeCurve = false;
    Curve MoveRotRangeCurve;
    Curve ShortAttackRotRangeCurve;
    Curve LongAttackRotRangeCurve;

    Quaternion VerticalRot() const;

private:
    VELK_REFLECT(FollowCameraParameterSetting);
};

/// What all follow settings share.
class FollowCameraCommonParameterSetting : public Asset {
public:
    float DefaultFOV = 70;
    /// How far ahead of the focus the ground is probed for the tilt.
    float InclinationTargetDist = 0;
    float InclinationApplyLookUpRate = 1;
    float InclinationApplyLookDownRate = 1;
    float BlockingFloatLength = 0;
    float SmoothTimeFOV = 0.3f;
    /// Eases the yaw and pitch rates; 1 or more does not ease.
    float SmoothTimeHSmooting = 0.05f;
    float SmoothRateHEnemyOnCamera = 0;
    float SmoothRateHThreatEnemyOnCamera = 0.1f;
    float FreeViewCameraSpeedLow = 2;
    float FreeViewCameraSpeedMiddle = 5;
    float FreeViewCameraSpeedHigh = 8;
    float GamePadViewCameraSpeedLow = 1;
    float GamePadViewCameraSpeedMiddle = 2;
    float GamePadViewCameraSpeedHigh = 5;
    Vector4 DefaultCharacterFadeParam;
    Vector4 BattleCharacterFadeParam;
    Vector4 DefaultObstacleFadeParam;
    Vector4 BattleObstacleFadeParam;
    /// The time to ease in front of an obstacle of layer 24.
    float OvertakeTimeD = 0.1f;
    /// The extra probe length, and the margin kept in front of such an obstacle.
    float OvertakeDestinationOffsetD = 1;
    Curve MoveRotRangeCurve;
    Curve ShortAttackRotRangeCurve;
    Curve LongAttackRotRangeCurve;
    Curve ShortAttackRotRangeCurveForGamePad;

private:
    VELK_REFLECT(FollowCameraCommonParameterSetting);
};

/// A follow setting with the timings of a boss defeat; its times are unscaled.
class DefeatCameraParameterSetting : public Asset {
public:
    Ptr<FollowCameraParameterSetting> FollowCameraParameterSetting;
    float DefeatCameraTime = 0;
    float DefeatUIShowTime = 0;
    float SlowMotionTime = 0;
    float SlowMotionTimeScale = 1;
    Ptr<ZoomBlurControllData> ZoomBlurCtrlData;

private:
    VELK_REFLECT(DefeatCameraParameterSetting);
};

/// dt / smoothTime as an easing factor in 0..1: a smoothing time of 0 or less (or a NaN) gives 1.
inline float SmoothFactor(float deltaTime, float smoothTime) {
    return smoothTime > 0 ? Math::Clamp01(deltaTime / smoothTime) : 1;
}

} // namespace Velk
