#pragma once

#include "engine/core/Enum.h"

#include <vector>

namespace Engine {

/// What a curve does before its first key or after its last.
VELK_ENUM(CurveWrap, Clamp = 0, Loop = 1, PingPong = 2);

/// Tangents are slopes, in value per unit of time. An infinite one holds the earlier value until the next key.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const CurveKey&) const = default;
};

/// A function of time through keys joined by cubic Hermite segments. An empty curve is 0 everywhere.
struct Curve {
    /// In order of time.
    std::vector<CurveKey> keys;
    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    Curve() = default;
    explicit Curve(std::vector<CurveKey> unsortedKeys);

    static Curve Constant(float startTime, float endTime, float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    bool operator==(const Curve&) const = default;

    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    /// 0 for an empty curve.
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Returns the new key's index, or -1 when there already is a key at that time.
    int AddKey(CurveKey key);
    /// The same, with tangents that pass smoothly between the neighbours.
    int AddKey(float time, float value);
};

} // namespace Engine
