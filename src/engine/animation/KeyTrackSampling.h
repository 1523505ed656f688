#pragma once

#include "engine/animation/KeyTrack.h"
#include "engine/math/Floats4.h"

#include <cmath>
#include <cstring>

namespace Engine {

// Sampling a track from a remembered key, inline: a crowd samples every keyed bone of every skeleton on every frame,
// and the common case (keys found where the last sample left them, blended linearly) is a few products. Only the files
// that sample on every frame include this.

namespace Detail {

inline Vector3 Between(Vector3 from, Vector3 to, float t) {
    return Vector3::LerpUnclamped(from, to, t);
}

/// The dot product of two rotations as a blend between them works it out: the four parts' products side by side, added
/// in the order of the parts, as `Quaternion::Dot` adds them.
inline float BlendDot(Quaternion from, Quaternion to) {
    static_assert(sizeof(Quaternion) == sizeof(Floats4));
    Floats4 a;
    Floats4 b;
    std::memcpy(&a, &from, sizeof(a));
    std::memcpy(&b, &to, sizeof(b));
    const Floats4 products = a * b;
    return ((products[0] + products[1]) + products[2]) + products[3];
}

/// Whether two keys of that dot product lie too far apart to blend without the trigonometry, which turns them along
/// the arc instead.
inline bool IsFarBlend(float dot) {
    constexpr float nearDot = 0.99f;
    return std::abs(dot) <= nearDot;
}

inline Quaternion Between(Quaternion from, Quaternion to, float t) {
    // Keys under 16 degrees apart, as nearly all are, blend to within 0.005 degrees without the trigonometry. This is
    // the normalised blend of `Quaternion::LerpUnclamped`, written out so that a skeleton's keys take one product of
    // the two rotations each, and no call. The four parts are worked side by side, each sum added in the order of the
    // parts, as `Quaternion::Dot` adds them.
    const float dot = BlendDot(from, to);
    if (IsFarBlend(dot)) {
        return Quaternion::SlerpUnclamped(from, to, t);
    }
    Floats4 a;
    Floats4 b;
    std::memcpy(&a, &from, sizeof(a));
    std::memcpy(&b, &to, sizeof(b));
    const float fromShare = 1 - t;
    const float toShare = dot < 0 ? -t : t;
    const Floats4 blend = a * fromShare + b * toShare;
    const Floats4 squares = blend * blend;
    // Near keys of unit length blend to a length near 1.
    const float scale = 1 / std::sqrt(((squares[0] + squares[1]) + squares[2]) + squares[3]);
    const Floats4 unit = blend * scale;
    Quaternion result;
    std::memcpy(&result, &unit, sizeof(result));
    return result;
}

/// The first of the keys at `times` after `time`, searched for from the start.
std::uint32_t SearchNextKey(const std::vector<float>& times, float time);

/// The same key, the search begun at `key`: the last one's, or its neighbour's, is found at once. Leaves the key found
/// in `key`.
[[gnu::always_inline]] inline std::uint32_t NextKeyFrom(const std::vector<float>& times, float time,
                                                        std::uint32_t& key) {
    const std::size_t count = times.size();
    // Inline too, wherever the search is.
    const auto isNext = [&](std::uint32_t next) __attribute__((always_inline)) {
        return next <= count && (next == 0 || times[next - 1] <= time) && (next == count || time < times[next]);
    };
    if (!isNext(key) && !isNext(++key)) {
        key = SearchNextKey(times, time);
    }
    return key;
}

} // namespace Detail

template <class T>
inline T KeyTrack<T>::Sample(float time, std::uint32_t& key) const {
    const std::size_t count = times.size();
    if (count <= 1) {
        // A spline key's value follows its in-tangent.
        return count == 0 ? T{} : values[interpolation == KeyInterpolation::CubicSpline ? 1 : 0];
    }
    Detail::NextKeyFrom(times, time, key);
    if (interpolation != KeyInterpolation::Linear || key == 0 || key == count) {
        return Interpolate(key, time);
    }
    const float t = (time - times[key - 1]) / (times[key] - times[key - 1]);
    return Detail::Between(values[key - 1], values[key], t);
}

} // namespace Engine
