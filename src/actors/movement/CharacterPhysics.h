#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

/// A character's controller in the physics world.
class CharacterPhysics : public Object {
public:
    /// Moves the controller to the world position and tests the ground again.
    void SetPosition(const Vector3& /*position*/) { VELK_PENDING("CharacterPhysics::SetPosition"); }
    float VerticalVelocity() const {
        VELK_PENDING("CharacterPhysics::VerticalVelocity");
        return 0;
    }
    void SetEnableCharacterController(bool /*enabled*/) {
        VELK_PENDING("CharacterPhysics::SetEnableCharacterController");
    }
    /// The character controller's centre and radius, in the character's own space.
    Vector3 ControllerCenter() const {
        VELK_PENDING("CharacterPhysics::ControllerCenter");
        return {};
    }
    float ControllerRadius() const {
        VELK_PENDING("CharacterPhysics::ControllerRadius");
        return 0;
    }
    /// The push-back capsule that keeps characters apart.
    void SetEnablePushbackCapsule(bool /*enabled*/) { VELK_PENDING("CharacterPhysics::SetEnablePushbackCapsule"); }

    /// Raised when the character is put back to its last safe position.
    Action<> onReturnToSafe;
};

} // namespace Velk
