/*
 * Registers the camera setting assets with their fields and loads follow settings by name. A load
 * first checks the name, then looks it up below the fixed folder, and ends in a clone, so what a
 * caller changes is its own copy. Two small helpers supply rotations.
 */
#include "presentation/camera/CameraSettings.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "presentation/graphics/PostEffects.h"

namespace Velk {

VELK_REGISTER(CameraCommonParameterSetting) {
    VELK_FIELDS(EaseInCurve, EaseOutCurve, EaseInOutCurve);
}

VELK_REGISTER(FollowCameraParameterSetting) {
    VELK_FIELDS(Priority, DefaultDistance, DefaultFOV, DefaultVerticalRot, DefaultFocusOffsetFromTop,
                DefaultPlayerTopOffset, ForceLockonObjectName, CameraTargetMovingThreshold, SmoothTimeOffset,
                SmoothTimeLookAt, SmoothTimeD, SmoothTimeV, SmoothTimeH, SmoothTimeLookDirection, PositioningBackSpeed,
                IsOverrideRangeCurve, MoveRotRangeCurve, ShortAttackRotRangeCurve, LongAttackRotRangeCurve);
}

VELK_REGISTER(FollowCameraCommonParameterSetting) {
    VELK_FIELDS(DefaultFOV, InclinationTargetDist, InclinationApplyLookUpRate, InclinationApplyLookDownRate,
                BlockingFloatLength, SmoothTimeFOV, SmoothTimeHSmooting, SmoothRateHEnemyOnCamera,
                SmoothRateHThreatEnemyOnCamera, FreeViewCameraSpeedLow, FreeViewCameraSpeedMiddle,
                FreeViewCameraSpeedHigh, GamePadViewCameraSpeedLow, GamePadViewCameraSpeedMiddle,
                GamePadViewCameraSpeedHigh, DefaultCharacterFadeParam, BattleCharacterFadeParam,
                DefaultObstacleFadeParam, BattleObstacleFadeParam, OvertakeTimeD, OvertakeDestinationOffsetD,
                MoveRotRangeCurve, ShortAttackRotRangeCurve, LongAttackRotRangeCurve,
                ShortAttackRotRangeCurveForGamePad);
}

VELK_REGISTER(DefeatCameraParameterSetting) {
    VELK_FIELDS(FollowCameraParameterSetting, DefeatCameraTime, DefeatUIShowTime, SlowMotionTime, SlowMotionTimeScale,
                ZoomBlurCtrlData);
}

// Built on the first call, so callers do not depend on the order in which files initialise their
// statics.
Quaternion CameraCommonParameterSetting::ROTATE_HORIZONTAL_Y_180_DEG() {
    static const Quaternion rotation = Quaternion::AngleAxis(180, Vector3::Up());
    return rotation;
}

namespace {

// Works on the text alone: "Town/Near" passes, while ".." is refused anywhere, even inside a name
// such as "a..b". An empty name counts as leaving too, since it would name the folder itself.
bool LeavesFolder(std::string_view name) {
    return name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
           name.find("..") != std::string_view::npos;
}

} // namespace

// Only a refused name is logged here; a name that loads nothing returns none without a message.
// Two calls with one name give two separate objects.
Ptr<FollowCameraParameterSetting> FollowCameraParameterSetting::LoadCopy(std::string_view name) {
    if (LeavesFolder(name)) {
        EngineLog::Error("A follow camera setting must lie in its folder: " + std::string(name));
        return nullptr;
    }
    const auto setting = Resources::Load<FollowCameraParameterSetting>(std::string(FOLDER) + std::string(name));
    return setting ? Clone(setting) : nullptr;
}

// Normalising keeps the turn but drops the length: a stored w of 2 with x, y and z at 0 reads as w
// 1. The stored field is left as it is.
Quaternion FollowCameraParameterSetting::VerticalRot() const {
    return DefaultVerticalRot.Normalized();
}

} // namespace Velk
