/*
 * Looks up a gradient's colour by binary search, which needs the keys in order of time.
 */
#include "engine/math/Gradient.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Color::White();
    const auto next = std::ranges::lower_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.end())
        return keys.back().color;
    if (next == keys.begin() || mode == GradientMode::Fixed)
        return next->color;
    // This key is strictly earlier than the time and the next is not, so the span between them is
    // never zero.
    const GradientKey& previous = next[-1];
    return Color::Lerp(previous.color, next->color, Math::InverseLerp(previous.time, next->time, time));
}

} // namespace Engine
