/*
 * Works out how far a character turns about the vertical axis in each update. Setters store a
 * wanted direction and the limits; the update compares that direction with the root's forward and
 * keeps the turn between them as a rotation. A forced direction comes first, then the target, then
 * an enemy's own rotation, and otherwise the last direction stays. Directions are flattened to the
 * horizontal plane, so height differences don't affect the turn.
 */
#include "actors/movement/LookDirection.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/targeting/Targeting.h"
#include "engine/core/Clock.h"
#include "engine/math/Math.h"

namespace Velk {

namespace {

constexpr float MIN_SQR_DIRECTION = 1e-5f;

Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0, v.z};
}

/// About the vertical axis, by the sine and cosine of half the angle.
Quaternion YawOf(float sinHalf, float cosHalf) {
    return {0, sinHalf, 0, cosHalf};
}

} // namespace

void LookDirection::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

void LookDirection::SetDirection(const Vector3& direction, bool forceLook) {
    // A forced direction shuts out later calls, forced ones included, until an update has used it
    // up.
    if (m_ForceLookDirection)
        return;
    const Vector3 level = Horizontal(direction);
    // The negated comparison also refuses a NaN direction. The squared threshold of 1e-5 is a
    // length of about 0.003, below which normalizing would give no dependable heading.
    if (!(level.SqrMagnitude() > MIN_SQR_DIRECTION))
        return;
    m_Direction = level.Normalized();
    m_ForceLookDirection = forceLook;
}

void LookDirection::SetRotationSpeedLimit(float degreesPerSecond) {
    limitAnglePerSec = degreesPerSecond * Math::DEG_TO_RAD;
}

void LookDirection::SetEulerAngleLimit(float left, float right) {
    // Kept as cosines because the limited turn compares cosines rather than angles: 60 degrees is
    // stored as 0.5, 90 as about 0.
    leftLimitCos = std::cos(left * Math::DEG_TO_RAD);
    rightLimitCos = std::cos(right * Math::DEG_TO_RAD);
}

Quaternion LookDirection::FullTurn(const Vector3& f, const Vector3& d) {
    // Both inputs must be level and of unit length, so that these are the sine and cosine of the
    // turn. The half-angle formulas then give the rotation: from (0, 0, 1) to (1, 0, 0), s is 1
    // and c is 0, so y and w are both about 0.707, a turn of 90 degrees.
    const float s = -(f.x * d.z - f.z * d.x);
    const float c = std::clamp(f.x * d.x + f.z * d.z, -1.0f, 1.0f);
    const float y = (s < 0 ? -1.0f : 1.0f) * std::sqrt(std::max(0.0f, (1 - c) / 2));
    const float w = std::sqrt(std::max(0.0f, (1 + c) / 2));
    if (std::isnan(y) || std::isnan(w))
        return Quaternion::Identity();
    return YawOf(y, w);
}

Quaternion LookDirection::LimitedTurn(const Vector3& f, const Vector3& d) const {
    const float k = f.x * d.z - f.z * d.x;
    const float step = std::cos(limitAnglePerSec * Engine::Clock::DeltaTime());
    const float limit = k > 0 ? leftLimitCos : rightLimitCos;
    // The larger cosine is the smaller angle, so the tighter limit wins. At 360 degrees per second
    // and a tick of 1/60 second the step is 6 degrees, cosine about 0.995, which beats a side
    // limit of 90 degrees, cosine 0.
    const float cmax = std::max(step, limit);
    const float c = f.x * d.x + f.z * d.z;
    if (c >= cmax)
        return FullTurn(f, d);
    // The turn whose cosine is cmax, toward d's side.
    const float sine = (k > 0 ? -1.0f : 1.0f) * std::sqrt(std::max(0.0f, 1 - cmax * cmax));
    const Vector3 turned(f.x * cmax + f.z * sine, 0, -f.x * sine + f.z * cmax);
    return FullTurn(f, turned.Normalized());
}

Vector3 LookDirection::WantedDirection(const Vector3& forward) {
    if (m_ForceLookDirection)
        return m_Direction;
    if (UseTarget && m_Character) {
        const Ptr<Targeting>& targeting = m_Character->GetTargeting();
        if (targeting->HasTarget() && (!ActiveOnlyTargetCharacter || targeting->TargetCharacter())) {
            Vector3 toTarget =
                Horizontal(targeting->TargetPoint() - m_Character->Component::GetTransform()->Position());
            if (toTarget.SqrMagnitude() > MIN_SQR_DIRECTION) {
                toTarget = toTarget.Normalized();
                if (!Math::Approximately(m_ForwardAngleAxis, 0))
                    toTarget = Quaternion::Euler(0, m_ForwardAngleAxis, 0) * toTarget;
                // Stored as well as returned, so the character keeps this heading once the target
                // is gone. A target almost straight above or below leaves the previous direction
                // in place.
                m_Direction = toTarget;
            }
            return m_Direction;
        }
    }
    if (UseDefaultAngle && m_Character)
        if (const Ptr<EnemyParameter> enemy = m_Character->Parameter().As<EnemyParameter>())
            if (const std::optional<Quaternion> rotation = enemy->PopPointRotation()) {
                m_Direction = Horizontal(*rotation * Vector3::Forward()).Normalized();
                return m_Direction;
            }
    (void)forward;
    return m_Direction;
}

void LookDirection::Update() {
    if (!m_Character)
        return;
    Vector3 forward = Horizontal(m_Character->RootTransform()->Forward());
    if (!(forward.SqrMagnitude() > MIN_SQR_DIRECTION)) {
        // Facing straight up or down there is no heading to turn from: no turn this tick, and the forced
        // direction has had its tick.
        m_DeltaRotation = Quaternion::Identity();
        m_ForceLookDirection = false;
        return;
    }
    forward = forward.Normalized();
    const Vector3 wanted = WantedDirection(forward);
    // A forced direction is reached in one update even with the limit on. The flag is cleared only
    // afterwards, since both the choice of direction and this line read it.
    m_DeltaRotation = EnableLimit && !m_ForceLookDirection ? LimitedTurn(forward, wanted) : FullTurn(forward, wanted);
    m_ForceLookDirection = false;
}

} // namespace Velk
