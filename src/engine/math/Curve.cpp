/*
 * Evaluates and edits curves of keys sorted by time. Evaluate first brings a time outside the keys
 * back into their range, then finds the two keys around it and interpolates. Both steps rely on
 * the order that the constructor and AddKey keep, so code that changes the public keys directly
 * must keep it too.
 */
#include "engine/math/Curve.h"

#include "engine/math/Math.h"

#include <algorithm>

namespace Engine {
namespace {

float Wrap(float time, float start, float end, CurveWrap wrap) {
    // A range of no length would make the folds below divide by zero.
    if (wrap == CurveWrap::Clamp || start == end)
        return Math::Clamp(time, start, end);
    const auto fold = wrap == CurveWrap::Loop ? Math::Repeat : Math::PingPong;
    // With keys from 2 to 5, a time of 6 becomes 3 when looping and 4 when going back and forth.
    return start + fold(time - start, end - start);
}

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The tangents' share of the Hermite segment, zero at both ends. From (0, 0) to (1, 1) with
    // slopes of 1, t = 0.25 gives 0.15625 from SmoothStep plus 0.09375 here, which is 0.25 and so
    // a straight line.
    const float bend = span * t * rest * (from.outTangent * rest - to.inTangent * t);
    return Math::SmoothStep(from.value, to.value, t) + bend;
}

float Slope(const CurveKey& from, const CurveKey& to) {
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

} // namespace

Curve::Curve(std::vector<CurveKey> unsortedKeys) : keys(std::move(unsortedKeys)) {
    // Stable, so keys at one time keep their given order, and the last of them supplies the value
    // at that time.
    std::ranges::stable_sort(keys, {}, &CurveKey::time);
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return Linear(startTime, value, endTime, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay 0, which leaves pure SmoothStep.
    return Curve({CurveKey{startTime, startValue}, CurveKey{endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    if (time < StartTime() || time > EndTime())
        time = Wrap(time, StartTime(), EndTime(), time < StartTime() ? preWrap : postWrap);

    // The first key strictly later than the time, so the segment's span is never zero, even among
    // keys that share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin())
        return keys.front().value;
    return next == keys.end() ? keys.back().value : Interpolate(next[-1], *next, time);
}

int Curve::AddKey(CurveKey key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &CurveKey::time);
    if (place != keys.end() && place->time == key.time)
        return -1;
    const auto index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    return index;
}

int Curve::AddKey(float time, float value) {
    const int added = AddKey({time, value});
    if (added < 0)
        return added;
    const int last = static_cast<int>(keys.size()) - 1;
    // The neighbours are redone too, replacing their earlier tangents, since the new key changes
    // what lies beside them. At either end the clamped index makes the slope one-sided, and a lone
    // key gets 0.
    for (int index = std::max(added - 1, 0); index <= std::min(added + 1, last); ++index)
        keys[index].inTangent = keys[index].outTangent =
            Slope(keys[std::max(index - 1, 0)], keys[std::min(index + 1, last)]);
    return added;
}

} // namespace Engine
