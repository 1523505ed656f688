#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// Bits of `PhysicsBody::Constraints`: world axes along which the body does not move.
namespace BodyConstraints {
inline constexpr int FREEZE_POSITION_X = 2;
inline constexpr int FREEZE_POSITION_Y = 4;
inline constexpr int FREEZE_POSITION_Z = 8;
} // namespace BodyConstraints

/// Carries its object at a velocity in the fixed step, as a projectile of unit mass. Nothing stops or turns it: what it
/// meets is reported by the triggers on and under it. Place and aim it through its transform.
class PhysicsBody : public Component {
public:
    /// The enabled bodies.
    static const std::vector<Handle<PhysicsBody>>& All();

    Vector3 Velocity() const { return m_Velocity; }
    /// Any velocity but zero wakes the body.
    void SetVelocity(Vector3 velocity);
    /// Acts for the next fixed step only, and wakes the body.
    void AddForce(Vector3 force);

    bool IsSleeping() const { return m_IsSleeping; }
    /// Drops the velocity and the force, and stays put until woken.
    void Sleep();
    void WakeUp() { m_IsSleeping = false; }

    bool UsesGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity) { m_UseGravity = useGravity; }
    /// A kinematic body is moved by its transform alone.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool isKinematic) { m_IsKinematic = isKinematic; }
    /// Its colliders also meet what they pass through between two steps.
    bool IsContinuous() const { return m_IsContinuous; }
    void SetContinuous(bool isContinuous) { m_IsContinuous = isContinuous; }
    int Constraints() const { return m_Constraints; }
    void SetConstraints(int constraints) { m_Constraints = constraints; }

    /// Runs one step and returns how far the body moved.
    Vector3 Integrate(float seconds);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    VELK_REFLECT(PhysicsBody);

    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    bool m_IsContinuous = false;
    int m_Constraints = 0;

    Vector3 m_Velocity;
    Vector3 m_Force;
    bool m_IsSleeping = false;

    static constexpr std::size_t NOT_ENABLED = static_cast<std::size_t>(-1);
    /// Its place among the enabled bodies.
    std::size_t m_EnabledIndex = NOT_ENABLED;
};

} // namespace Engine
