/*
 * Checks, tidies and samples key tracks. Sampling takes two steps: a binary search finds the first
 * key after the time, and `Interpolate` turns that index into a value, so a caller that remembers
 * its key can skip the search. Neither step checks the track again; both index `values` as
 * `IsWellFormed` requires.
 */
#include "engine/animation/KeyTrackSampling.h"

#include "engine/math/Vector4.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t VALUES_PER_SPLINE_KEY = 3;

template <class T>
T Hermite(T from, T outTangent, T inTangent, T to, float span, float t) {
    // Tangents are slopes over time, so the span scales them to t's 0 to 1. At t = 0.5 each end
    // weighs 0.5, the tangents span / 8 and -span / 8.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return from * (2 * t3 - 3 * t2 + 1) + outTangent * (span * (t3 - 2 * t2 + t)) + to * (3 * t2 - 2 * t3) +
           inTangent * (span * (t3 - t2));
}

// Blends the four parts as plain numbers, which loses unit length, so the result is normalised.
Quaternion Hermite(Quaternion from, Quaternion outTangent, Quaternion inTangent, Quaternion to, float span, float t) {
    const auto flat = [](Quaternion rotation) { return Vector4(rotation.x, rotation.y, rotation.z, rotation.w); };
    const Vector4 result = Hermite(flat(from), flat(outTangent), flat(inTangent), flat(to), span, t);
    return Quaternion(result.x, result.y, result.z, result.w).Normalized();
}

} // namespace

template <class T>
bool KeyTrack<T>::IsWellFormed() const {
    // Equal neighbouring times pass. NaN compares false either way and could pass as sorted, hence
    // the finite check.
    const std::size_t valuesPerKey = interpolation == KeyInterpolation::CubicSpline ? VALUES_PER_SPLINE_KEY : 1;
    return values.size() == times.size() * valuesPerKey && std::ranges::is_sorted(times) &&
           std::ranges::all_of(times, [](float time) { return std::isfinite(time); });
}

template <class T>
void KeyTrack<T>::Simplify() {
    if (interpolation == KeyInterpolation::CubicSpline) {
        if constexpr (std::is_same_v<T, Quaternion>) {
            // Starts at 1 to reach the values alone: tangents are slopes, whose length matters.
            for (std::size_t value = 1; value < values.size(); value += VALUES_PER_SPLINE_KEY) {
                values[value] = values[value].Normalized();
            }
        }
        // Spline keys all stay, as tangents can curve the track between equal values.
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
    return Interpolate(NextKey(time), time);
}

// A key exactly at `time` counts as passed: times 0, 1, 2 give 2 for time 1, and 3 from time 2 on.
std::uint32_t Detail::SearchNextKey(const std::vector<float>& times, float time) {
    return static_cast<std::uint32_t>(std::ranges::upper_bound(times, time) - times.begin());
}

template <class T>
std::uint32_t KeyTrack<T>::NextKey(float time) const {
    return Detail::SearchNextKey(times, time);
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

    // Never zero, even among equal times: `previous` is at or before `time`, and `next` after it.
    const float span = times[next] - times[previous];
    const float t = (time - times[previous]) / span;
    if (!isSpline) {
        return Detail::Between(valueOf(previous), valueOf(next), t);
    }
    return Hermite(valueOf(previous), values[previous * VALUES_PER_SPLINE_KEY + 2],
                   values[next * VALUES_PER_SPLINE_KEY], valueOf(next), span, t);
}

template struct KeyTrack<Vector3>;
template struct KeyTrack<Quaternion>;

} // namespace Engine
