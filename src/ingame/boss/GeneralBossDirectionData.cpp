/*
 * Names the fields of the camera flight's settings and of a single fixed view for the engine's
 * registration macros. Both lists match the members in the header, so a new member belongs here
 * too.
 */
#include "ingame/boss/GeneralBossDirectionData.h"

namespace Velk {

VELK_REGISTER(GeneralBossDirectionData::FixCameraDirection) {
    VELK_FIELDS(Pos_Offset, Euler_Offset, Fov, Curve, Duration);
}

VELK_REGISTER(GeneralBossDirectionData) {
    VELK_FIELDS(Directions, BossCameraDistance, BossCameraEuler, BossCameraPositionOffset, BossCameraEulerOffset,
                FovOffset, ToBossAnimationCurve, ToBossDuration, DoZoomBlur, BlurPower, BlurRadius, BlurStartDuration,
                BlurKeepDuration, BlurEndDuration, FaceBossDuration, ToPlayerAnimationCurve, ToPlayerDuration,
                BossEffectStopDelay, BossFadeInTime);
}

} // namespace Velk
