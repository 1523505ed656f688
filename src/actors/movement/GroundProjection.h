#pragma once

#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace Velk {

/// A move laid along the ground: `v` less its part along the ground's normal, `v - normal * (Dot(v, normal) /
/// normal.SqrMagnitude())`, or `v` itself for a normal of no length. Level ground, whose normal is straight up to the
/// bit as under most characters on most frames, gives the same bits without the normal's length and products: its
/// squared length is exactly 1, so the quotient is the dot, and the normal's parts of 0 and 1 scale exactly.
inline Vector3 ProjectOnGround(const Vector3& v, const Vector3& normal) {
    std::array<std::uint32_t, 3> parts;
    static_assert(sizeof(parts) == sizeof(Vector3));
    std::memcpy(parts.data(), &normal, sizeof(parts));
    constexpr std::uint32_t ONE = 0x3f800000;
    if ((parts[0] | parts[2]) == 0 && parts[1] == ONE) [[likely]] {
        // The dot's products by the zero parts stay: they carry an infinite or NaN part into it, and the signs of
        // zeros.
        const float dot = (v.x * 0.0f + v.y) + v.z * 0.0f;
        return {v.x - 0.0f * dot, v.y - dot, v.z - 0.0f * dot};
    }
    const float sqr = normal.SqrMagnitude();
    if (sqr <= 0)
        return v;
    return v - normal * (Vector3::Dot(v, normal) / sqr);
}

} // namespace Velk
