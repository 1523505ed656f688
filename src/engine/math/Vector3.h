/*
 * Holds three floats as a value type whose operations return new vectors and can mostly run at
 * compile time. The compound operators go through the plain ones, and lengths, distances and the
 * near-equality test all come down to Dot, so a change to one of these basics reaches everything
 * built on it. Operations that need a square root or more involved steps are not constexpr, and
 * the longer ones are only declared here.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vector3 {
    // The zero defaults make a plain Vector3 equal to Zero(). IsOtherThanZero copies the struct's
    // bytes into three 32-bit words and asserts that the sizes match, so a further field here
    // would stop the build.
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a Vector2 never turns into a Vector3 unnoticed.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr float& operator[](int axis) { return this->*Member(axis); }
    constexpr float operator[](int axis) const { return this->*Member(axis); }

    // Compares member by member: 0 equals -0, and a vector holding NaN does not even equal itself.
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vector3 operator*(float factor, Vector3 value) { return value * factor; }

    constexpr Vector2 XY() const { return {x, y}; }
    // Depth lands in the result's y: (1, 2, 3) gives (1, 3).
    constexpr Vector2 XZ() const { return {x, z}; }
    // Enough for comparing lengths, and it spares the square root.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works on each axis alone, so the result may be neither input: (1, 5, 0) and (2, 3, 0) give
    // (1, 3, 0).
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    // Goes past the ends when t leaves [0, 1]: from 0 to 10 on an axis, t = 1.5 gives 15, where
    // Lerp stops at 10.
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    /// Closer than 0.00001. The == operator is exact.
    static constexpr bool Approximately(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    // The order of the arguments sets the sign: Right crossed with Up gives Forward, and Up
    // crossed with Right gives Back. Parallel vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    /// In [0, 180]; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    /// The angle, negative when the turn runs against the axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 vector, Vector3 onto);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
    static Vector3 Reflect(Vector3 direction, Vector3 unitNormal);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    /// Turns the direction at an even rate and blends the length.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    static Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float t);
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);
    /// One step of a critically damped spring that never overshoots. The caller keeps velocity between steps.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Math::INFINITE);
    /// A unit vector at right angles to both, also when they are parallel.
    static Vector3 TurningAxis(Vector3 from, Vector3 to);

private:
    // Maps 0, 1 and 2 to x, y and z for both index operators. A negative axis becomes a huge
    // number in the cast, so at() throws std::out_of_range for it just as it does for 3.
    static constexpr float Vector3::* Member(int axis) {
        return std::array{&Vector3::x, &Vector3::y, &Vector3::z}.at(static_cast<std::size_t>(axis));
    }
};

} // namespace Engine
