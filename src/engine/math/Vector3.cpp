/*
 * Measures, projects, turns and moves 3D vectors. Slerp and RotateTowards treat direction and
 * length apart, turning the unit vector with a Quaternion and then scaling it, and fall back to
 * straight-line movement when either vector is too short to have a direction. TurningAxis supplies
 * an axis even for parallel vectors. SmoothDamp keeps its progress in the caller's velocity.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

namespace Engine {
namespace {

// Shared by Normalized and HasDirection, so that a vector which passes the test never normalises
// to zero.
constexpr float SHORTEST_DIRECTION = 1e-5f;

bool HasDirection(Vector3 vector) {
    return vector.Magnitude() > SHORTEST_DIRECTION;
}

} // namespace

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > SHORTEST_DIRECTION ? *this / length : Zero();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return std::acos(Math::Clamp(Dot(from, to) / lengths, -1, 1)) * Math::RAD_TO_DEG;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
    const float sqrLength = onto.SqrMagnitude();
    // EPSILON is the smallest positive float, so only a zero length is caught. Dividing by the
    // squared length spares onto from being a unit vector.
    return sqrLength < Math::EPSILON ? Zero() : onto * Dot(vector, onto) / sqrLength;
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 unitNormal) {
    return direction - unitNormal * (2 * Dot(unitNormal, direction));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    return vector.SqrMagnitude() > maxLength * maxLength ? vector / vector.Magnitude() * maxLength : vector;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // The zero test matters when maxDistance is negative, which moves away from target: without it
    // the step below would divide by zero.
    if (distance == 0 || distance <= maxDistance)
        return target;
    return current + (target - current) / distance * maxDistance;
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 from, Vector3 to, float t) {
    if (!HasDirection(from) || !HasDirection(to))
        return LerpUnclamped(from, to, t);
    // The empty braces are the identity, so this is the fraction t of the whole turn.
    const Quaternion turn = Quaternion::SlerpUnclamped({}, Quaternion::FromToRotation(from, to), t);
    // Lengths blend apart from the turn: 1 and 3 at a t of 0.5 give 2, where a straight blend
    // would cut the corner.
    return turn * from.Normalized() * Math::LerpUnclamped(from.Magnitude(), to.Magnitude(), t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
    if (!HasDirection(current) || !HasDirection(target))
        return MoveTowards(current, target, maxLengthChange);
    // The limit comes in radians, but Angle and AngleAxis use degrees. Taking the smaller stops
    // the turn at target.
    const float angle = std::min(maxRadians * Math::RAD_TO_DEG, Angle(current, target));
    const float length = Math::MoveTowards(current.Magnitude(), target.Magnitude(), maxLengthChange);
    return Quaternion::AngleAxis(angle, TurningAxis(current, target)) * current.Normalized() * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
    constexpr float shortestSmoothTime = 0.0001f;
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(smoothTime, shortestSmoothTime);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Limiting the distance left to cover limits the speed; an infinite maxSpeed leaves it whole.
    const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * frequency) * deltaTime;

    // From 10 to 0 at rest, with smoothTime 1 and deltaTime 0.5: frequency is 2, decay 0.368,
    // offset and drift 10, so next is 7.36 and velocity becomes -7.36.
    const Vector3 next = current - offset + (offset + drift) * decay;
    // Positive when next lies beyond target as seen from current; the step then ends on target at
    // rest.
    const bool overshoots = Dot(target - current, next - target) > 0;
    velocity = overshoots ? Zero() : (velocity - drift * frequency) * decay;
    return overshoots ? target : next;
}

Vector3 Vector3::TurningAxis(Vector3 from, Vector3 to) {
    from = from.Normalized();
    // Parallel or opposite vectors have no usable cross product, so the part of up square to from
    // serves instead. If from is itself vertical, that vanishes too and Right is used.
    for (const Vector3 axis : {Cross(from, to.Normalized()), ProjectOnPlane(Up(), from)}) {
        if (HasDirection(axis))
            return axis.Normalized();
    }
    return Right();
}

} // namespace Engine
