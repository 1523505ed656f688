/*
 * Holds four floats as a value type, built the same way as Vector3 but with w taking part in every
 * sum, product and comparison. Compound operators rest on the plain ones, and lengths and
 * near-equality rest on Dot. Nothing here treats w as a divisor or a flag; it is simply a fourth
 * axis.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Explicit, so that widening is visible at the call, where w becomes 0 unless it is given.
    constexpr explicit Vector4(Vector3 xyz, float w = 0) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    constexpr float& operator[](int axis) { return this->*Member(axis); }
    constexpr float operator[](int axis) const { return this->*Member(axis); }

    constexpr bool operator==(const Vector4&) const = default;
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vector4 operator*(float factor, Vector4 value) { return value * factor; }

    constexpr Vector2 XY() const { return {x, y}; }
    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6).
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    // Includes w, so (0, 0, 0, 1) has length 1.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector4 Normalized() const;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Takes the smaller value on each axis alone, so the result may mix both inputs.
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
    }
    // Leaves t as it is, so values outside [0, 1] go beyond the ends.
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    /// Closer than 0.00001. The == operator is exact.
    static constexpr bool Approximately(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }

private:
    // Maps 0 to 3 onto x, y, z and w. Any other axis, negative ones included, makes at() throw
    // std::out_of_range.
    static constexpr float Vector4::* Member(int axis) {
        return std::array{&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w}.at(static_cast<std::size_t>(axis));
    }
};

} // namespace Engine
