#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// A character's facing on the horizontal plane: each tick it works out the turn toward the wanted direction, its
/// target or its default angle, limited in speed and per side while `EnableLimit` is set. The character applies the
/// turn in its root-motion step.
class LookDirection final : public CharacterModule, public ITickModule {
public:
    /// Ignored while a forced direction is held; a vector of squared horizontal length 1e-5 or less keeps the
    /// previous direction.
    void SetDirection(const Vector3& direction, bool forceLook);
    const Vector3& GetDirection() const { return m_Direction; }
    const Quaternion& GetDeltaRotation() const { return m_DeltaRotation; }
    void ClearDeltaRotation() { m_DeltaRotation = Quaternion::Identity(); }
    void SetRotationSpeedLimit(float degreesPerSecond);
    void SetEulerAngleLimit(float left, float right);
    void SetForwardAngleAxis(float degrees) { m_ForwardAngleAxis = degrees; }
    void Update() override;

    /// The full turn from `from` to `to`, both horizontal and of unit length.
    static Quaternion FullTurn(const Vector3& from, const Vector3& to);

    bool EnableLimit = false;
    bool UseTarget = false;
    bool UseDefaultAngle = false;
    bool ActiveOnlyTargetCharacter = false;
    /// Held by look tasks and the freeze effect; the angle-limit and default-angle events do nothing meanwhile.
    bool IsSequenceLookDirectionLock = false;
    /// Radians a second.
    float limitAnglePerSec = 3.14159265f;
    /// The cosines of the largest turn a step to the left and to the right.
    float leftLimitCos = -1;
    float rightLimitCos = -1;

protected:
    void OnAttach(Character& character) override;
    void OnDeactive() override { ClearDeltaRotation(); }

private:
    Vector3 WantedDirection(const Vector3& forward);
    Quaternion LimitedTurn(const Vector3& from, const Vector3& to) const;

    Handle<Character> m_Character;
    bool m_ForceLookDirection = false;
    Quaternion m_DeltaRotation = Quaternion::Identity();
    Vector3 m_Direction = Vector3::Forward();
    float m_ForwardAngleAxis = 0;
};

} // namespace Velk
