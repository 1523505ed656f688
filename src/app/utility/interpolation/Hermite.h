#pragma once

#include "engine/math/Vector4.h"

/// Cubic interpolation from y0 with tangent m0 at s = 0 to y1 with tangent m1 at s = 1.

namespace Velk::Hermite {

template <class T>
constexpr T Evaluate(T y0, T m0, T y1, T m1, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return y0 * (2 * s3 - 3 * s2 + 1) + m0 * (s3 - 2 * s2 + s) + y1 * (-2 * s3 + 3 * s2) + m1 * (s3 - s2);
}

inline constexpr auto& One = Evaluate<float>;
inline constexpr auto& Two = Evaluate<Vector2>;
inline constexpr auto& Three = Evaluate<Vector3>;
inline constexpr auto& Four = Evaluate<Vector4>;

} // namespace Velk::Hermite
