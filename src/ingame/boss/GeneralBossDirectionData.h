#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace Velk {

/// The camera flight that opens a dungeon boss fight without an episode: fixed views around the player, the move
/// onto the bosses with its zoom blur, the stay on them and the way back to the follow camera.
class GeneralBossDirectionData : public Asset {
public:
    /// One fixed view. The offset runs x sideways, y along the player's up and z along the view towards the bosses.
    struct FixCameraDirection {
        Vector3 Pos_Offset;
        Vector3 Euler_Offset;
        float Fov = 0;
        Engine::Curve Curve;
        float Duration = 0;
    };

    std::vector<FixCameraDirection> Directions;
    float BossCameraDistance = 1;
    float BossCameraEuler = 0;
    Vector3 BossCameraPositionOffset;
    Vector3 BossCameraEulerOffset;
    float FovOffset = 0;
    Curve ToBossAnimationCurve;
    float ToBossDuration = 0;
    bool DoZoomBlur = false;
    float BlurPower = 0;
    float BlurRadius = 0;
    float BlurStartDuration = 0;
    float BlurKeepDuration = 0;
    float BlurEndDuration = 0;
    float FaceBossDuration = 0;
    Curve ToPlayerAnimationCurve;
    float ToPlayerDuration = 0;
    /// Unscaled seconds after the move onto the bosses begins until the fight's fog stops.
    float BossEffectStopDelay = 0;
    float BossFadeInTime = 0.5f;

private:
    VELK_REFLECT(GeneralBossDirectionData);
};

} // namespace Velk
