#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {
namespace {

glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}
Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// An angle in radians as degrees in [0, 360). Rounding noise just below zero reads as 0, not as nearly a turn.
float ToPositiveDegrees(double radians) {
    constexpr double noise = 1e-4;
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -noise ? degrees + 360 : std::max(0.0, degrees));
}

/// `AngleAxis` about an axis of unit length along x, y or z: normalising the axis would give it as it stands.
Quaternion AboutUnitAxis(float angle, Vector3 axis) {
    const float half = angle * Math::DEG_TO_RAD * 0.5f;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

bool IsPositiveZero(float value) {
    return std::bit_cast<std::uint32_t>(value) == 0;
}

bool IsFiniteNonZero(float value) {
    return value != 0 && std::abs(value) <= std::numeric_limits<float>::max();
}

} // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
    const Quaternion yaw = AboutUnitAxis(angles.y, Vector3::Up());
    // A turn about the vertical alone, as most are: a turn by +0 is the identity to the bit, by which the products
    // below still multiply, so that each float is what the full product gives.
    if (IsPositiveZero(angles.x) && IsPositiveZero(angles.z)) {
        // Where the sine and cosine are finite and not zero, those products keep both as they are and leave the other
        // parts positive zeros, whatever the signs of the zeros they multiply.
        if (IsFiniteNonZero(yaw.y) && IsFiniteNonZero(yaw.w)) [[likely]]
            return {0, yaw.y, 0, yaw.w};
        return yaw * Identity() * Identity();
    }
    return yaw * AboutUnitAxis(angles.x, Vector3::Right()) * AboutUnitAxis(angles.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    axis = axis.Normalized();
    if (axis == Vector3::Zero())
        return Identity();
    const float half = angle * Math::DEG_TO_RAD * 0.5f;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Vector3::Cross(up.Normalized(), forward).Normalized();
    if (right == Vector3::Zero())
        return FromToRotation(Vector3::Forward(), forward);
    up = Vector3::Cross(forward, right);
    return FromGlm(
        glm::quat_cast(glm::mat3(right.x, right.y, right.z, up.x, up.y, up.z, forward.x, forward.y, forward.z)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    if (from == Vector3::Zero() || to == Vector3::Zero())
        return Identity();
    const float radians = std::atan2(Vector3::Cross(from, to).Magnitude(), Vector3::Dot(from, to));
    return AngleAxis(radians * Math::RAD_TO_DEG, Vector3::TurningAxis(from, to));
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(ToGlm(*this))));
    const glm::dvec3 forward = basis[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes it all.
    constexpr double vertical = 1e-4;
    if (level < vertical)
        return {pitch, ToPositiveDegrees(std::atan2(-basis[0].z, basis[0].x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)),
            ToPositiveDegrees(std::atan2(basis[0].y, basis[1].y))};
}

AngleAndAxis Quaternion::ToAngleAxis() const {
    const Vector3 axis(x, y, z);
    const float sine = axis.Magnitude();
    if (sine == 0)
        return {};
    return {2 * std::atan2(sine, w) * Math::RAD_TO_DEG, axis / sine};
}

bool Quaternion::Approximately(Quaternion a, Quaternion b) {
    return std::abs(Dot(a, b)) > 1 - 1e-6f;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    return Approximately(a, b) ? 0 : 2 * std::acos(std::abs(Dot(a, b))) * Math::RAD_TO_DEG;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float t) {
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * Math::Sign(Dot(from, to)))).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    return angle == 0 ? to : SlerpUnclamped(from, to, std::min(1.0f, maxAngle / angle));
}

} // namespace Engine
