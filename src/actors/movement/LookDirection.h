#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// A character's facing: it turns toward the direction it was given at its turn speed, or at once.
class LookDirection : public CharacterModule, public ITickModule {
public:
    void SetDirection(const Vector3& /*direction*/, bool /*forceLook*/) { VELK_PENDING("LookDirection::SetDirection"); }
    void SetDirectionImmediately(const Vector3& /*direction*/, bool /*forceLook*/) {
        VELK_PENDING("LookDirection::SetDirectionImmediately");
    }
    /// The rotation still to be applied this frame; the root-motion notice takes it.
    Quaternion PendingRotationDelta() const {
        VELK_PENDING("LookDirection::PendingRotationDelta");
        return Quaternion::Identity();
    }
    void Tick() override { VELK_PENDING("LookDirection::Tick"); }

    /// Turn limits on: `limitAnglePerSec` (radians a second) and the cosines of the left and right limits.
    bool EnableLimit = false;
    /// Faces the targeting's target.
    bool UseTarget = false;
    /// Holds the facing while motions play.
    bool IsSequenceLookDirectionLock = false;
    float limitAnglePerSec = 0;
    float leftLimitCos = -1;
    float rightLimitCos = -1;
};

} // namespace Velk
