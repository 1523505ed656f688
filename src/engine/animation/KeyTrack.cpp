#include "engine/animation/KeyTrack.h"

#include "engine/math/Vector4.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t VALUES_PER_SPLINE_KEY = 3;

template <class T>
T Hermite(T from, T outTangent, T inTangent, T to, float span, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return from * (2 * t3 - 3 * t2 + 1) + outTangent * (span * (t3 - 2 * t2 + t)) + to * (3 * t2 - 2 * t3) +
           inTangent * (span * (t3 - t2));
}

Quaternion Hermite(Quaternion from, Quaternion outTangent, Quaternion inTangent, Quaternion to, float span, float t) {
    const auto flat = [](Quaternion rotation) { return Vector4(rotation.x, rotation.y, rotation.z, rotation.w); };
    const Vector4 result = Hermite(flat(from), flat(outTangent), flat(inTangent), flat(to), span, t);
    return Quaternion(result.x, result.y, result.z, result.w).Normalized();
}

Vector3 Between(Vector3 from, Vector3 to, float t) {
    return Vector3::LerpUnclamped(from, to, t);
}

Quaternion Between(Quaternion from, Quaternion to, float t) {
    // Keys under 16 degrees apart, as nearly all are, blend to within 0.005 degrees without the trigonometry. This is
    // the normalised blend of `Quaternion::LerpUnclamped`, written out so that a skeleton's keys take one product of
    // the two rotations each, and no call.
    constexpr float nearDot = 0.99f;
    const float dot = Quaternion::Dot(from, to);
    if (std::abs(dot) <= nearDot) {
        return Quaternion::SlerpUnclamped(from, to, t);
    }
    const float fromShare = 1 - t;
    const float toShare = dot < 0 ? -t : t;
    const Quaternion blend(from.x * fromShare + to.x * toShare, from.y * fromShare + to.y * toShare,
                           from.z * fromShare + to.z * toShare, from.w * fromShare + to.w * toShare);
    // Near keys of unit length blend to a length near 1.
    const float scale = 1 / std::sqrt(Quaternion::Dot(blend, blend));
    return {blend.x * scale, blend.y * scale, blend.z * scale, blend.w * scale};
}

} // namespace

template <class T>
bool KeyTrack<T>::IsWellFormed() const {
    const std::size_t valuesPerKey = interpolation == KeyInterpolation::CubicSpline ? VALUES_PER_SPLINE_KEY : 1;
    return values.size() == times.size() * valuesPerKey && std::ranges::is_sorted(times) &&
           std::ranges::all_of(times, [](float time) { return std::isfinite(time); });
}

template <class T>
void KeyTrack<T>::Simplify() {
    if (interpolation == KeyInterpolation::CubicSpline) {
        if constexpr (std::is_same_v<T, Quaternion>) {
            for (std::size_t value = 1; value < values.size(); value += VALUES_PER_SPLINE_KEY) {
                values[value] = values[value].Normalized();
            }
        }
        return;
    }
    if constexpr (std::is_same_v<T, Quaternion>) {
        for (Quaternion& value : values) {
            value = value.Normalized();
        }
    }
    if (values.size() > 1 && std::ranges::all_of(values, [&](const T& value) { return value == values.front(); })) {
        times.resize(1);
        values.resize(1);
    }
}

template <class T>
T KeyTrack<T>::Sample(float time) const {
    if (times.empty()) {
        return {};
    }
    return Interpolate(static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin()), time);
}

template <class T>
T KeyTrack<T>::Sample(float time, std::uint32_t& key) const {
    if (times.size() <= 1) {
        return times.empty() ? T{} : Interpolate(0, time);
    }
    // The first key after `time`, as the binary search finds it: the last one's, or its neighbour's.
    const auto isNext = [&](std::uint32_t next) {
        return next <= times.size() && (next == 0 || times[next - 1] <= time) &&
               (next == times.size() || time < times[next]);
    };
    if (!isNext(key) && !isNext(++key)) {
        key = static_cast<std::uint32_t>(std::ranges::upper_bound(times, time) - times.begin());
    }
    return Interpolate(key, time);
}

template <class T>
T KeyTrack<T>::Interpolate(std::size_t next, float time) const {
    const bool isSpline = interpolation == KeyInterpolation::CubicSpline;
    const auto valueOf = [&](std::size_t key) { return values[isSpline ? key * VALUES_PER_SPLINE_KEY + 1 : key]; };

    if (next == 0) {
        return valueOf(0);
    }
    const std::size_t previous = next - 1;
    if (next == times.size() || interpolation == KeyInterpolation::Step) {
        return valueOf(previous);
    }

    const float span = times[next] - times[previous];
    const float t = (time - times[previous]) / span;
    if (!isSpline) {
        return Between(valueOf(previous), valueOf(next), t);
    }
    return Hermite(valueOf(previous), values[previous * VALUES_PER_SPLINE_KEY + 2],
                   values[next * VALUES_PER_SPLINE_KEY], valueOf(next), span, t);
}

template struct KeyTrack<Vector3>;
template struct KeyTrack<Quaternion>;

} // namespace Engine
