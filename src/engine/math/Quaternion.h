#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct AngleAndAxis {
    float angle = 0;
    Vector3 axis = Vector3::Right();
};

/// A rotation; the default is none. In a * b, b turns first. Angles are degrees.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {}; }
    /// Turns about z, then x, then y. Positive yaw turns +z to +x; positive pitch turns +z down.
    static Quaternion Euler(Vector3 angles);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    /// The axis need not be a unit vector; a zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Turns +z onto forward, keeping +y as near to up as it can. A zero forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest turn of one direction onto another.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    constexpr bool operator==(const Quaternion&) const = default;
    // The products are inline: an actor's frame takes a few dozen, each too small to be worth a call.
    constexpr Quaternion operator*(Quaternion first) const {
        return {w * first.x + x * first.w + y * first.z - z * first.y,
                w * first.y + y * first.w + z * first.x - x * first.z,
                w * first.z + z * first.w + x * first.y - y * first.x,
                w * first.w - x * first.x - y * first.y - z * first.z};
    }
    constexpr Quaternion& operator*=(Quaternion first) { return *this = *this * first; }
    constexpr Vector3 operator*(Vector3 point) const {
        const Vector3 axis(x, y, z);
        const Vector3 swing = Vector3::Cross(axis, point) * 2;
        return point + swing * w + Vector3::Cross(axis, swing);
    }

    /// Each in [0, 360).
    Vector3 EulerAngles() const;
    AngleAndAxis ToAngleAxis() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// The identity when all four components are zero. Inline, as a sampled or blended rotation takes it each time.
    Quaternion Normalized() const {
        const float length = std::sqrt((w * w + x * x) + (y * y + z * z));
        if (length <= 0) {
            return Identity();
        }
        const float inverse = 1 / length;
        return {x * inverse, y * inverse, z * inverse, w * inverse};
    }

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// The same rotation to within about 0.16 degrees. The == operator compares components exactly.
    static bool Approximately(Quaternion a, Quaternion b);
    /// In [0, 180]; 0 for approximately equal rotations.
    static float Angle(Quaternion a, Quaternion b);
    /// All blends take the short way round and give a unit result.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);
};

} // namespace Engine
