/*
 * A two-part float vector whose simple arithmetic is inline and constexpr. The compound operators
 * go through the plain ones, and lengths, distances and approximate equality all rest on Dot by
 * way of SqrMagnitude. Functions that need a direction, an angle or a limited step are defined out
 * of line. The only state kept between calls is the velocity that SmoothDamp's caller holds.
 */
#pragma once

#include "engine/math/Math.h"

#include <algorithm>
#include <array>

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }

    // Axis 0 is x and 1 is y; other values throw, as Member explains.
    constexpr float& operator[](int axis) { return this->*Member(axis); }
    constexpr float operator[](int axis) const { return this->*Member(axis); }

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Nothing guards against a zero divisor, which gives infinities or NaN at run time.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vector2 operator*(float factor, Vector2 value) { return value * factor; }
    // Part by part, not a dot product: (2, 3) * (4, 5) is (8, 15).
    constexpr Vector2 operator*(Vector2 other) const { return Scale(*this, other); }
    constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }

    // Avoids the square root, so prefer it for comparing lengths, against a squared limit.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Taken on each axis separately, so the result may be neither input: (1, 5) and (3, 2) give
    // (1, 2). Rect relies on this to find corners.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    // A t outside [0, 1] carries on along the line: from (0, 0) to (4, 2), a t of 1.5 gives (6,
    // 3).
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    /// Closer than 0.00001. The == operator is exact.
    static constexpr bool Approximately(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    /// Positive when b lies counter-clockwise of a.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    /// A quarter turn counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
    // Unsigned, in degrees from 0 to 180; 0 when either vector is nearly zero.
    static float Angle(Vector2 from, Vector2 to);
    /// Counter-clockwise is positive.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Keeps the direction and shortens only what is longer than maxLength.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Lands exactly on target once it is within maxDistance, so callers may test for arrival with
    // ==.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    // Pass the same velocity variable at every step; it is both read and rewritten.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Math::INFINITE);

private:
    // Maps an axis number to a pointer to member, so that both index operators share one lookup
    // without assuming how x and y lie in memory.
    static constexpr float Vector2::* Member(int axis) {
        // A negative axis becomes a huge index in the cast, so at() throws std::out_of_range for
        // it as it does for 2 and above.
        return std::array{&Vector2::x, &Vector2::y}.at(static_cast<std::size_t>(axis));
    }
};

} // namespace Engine
