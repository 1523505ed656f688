#include "engine/tween/TweenEase.h"

#include "engine/math/Math.h"

#include <array>

namespace Engine {
namespace {

float InElastic(float t) {
    constexpr float period = 0.3f;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * Math::PI / period);
}

float InBack(float t) {
    constexpr float tenPercentOvershoot = 1.70158f;
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float InBounce(float t) {
    // Parabolas of one curvature, each half as wide as the one after it; the last is cut at its top.
    constexpr float fallsPerUnit = 2.75f;
    float fromTop = (1 - t) * fallsPerUnit;
    float halfWidth = 1;
    for (int bounce = 0; bounce < 3 && fromTop > halfWidth; ++bounce) {
        fromTop -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromTop * fromTop;
}

/// The "in" form of each family, in the enumeration's order. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> FAMILIES{
    [](float t) { return 1 - std::cos(t * Math::PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InElastic,
    InBack,
    InBounce,
};

enum class Form {
    In,
    Out,
    InOut,
    Count
};

} // namespace

float EvaluateEase(TweenEase ease, float t) {
    if (ease == TweenEase::Linear || t <= 0 || t >= 1) {
        return Math::Clamp01(t);
    }
    if (ease < TweenEase::InSine || ease > TweenEase::InOutBounce) {
        ease = TweenEase::OutQuad;
    }

    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(TweenEase::InSine);
    const auto formCount = static_cast<std::size_t>(Form::Count);
    const auto easeIn = FAMILIES[index / formCount];
    switch (static_cast<Form>(index % formCount)) {
    case Form::In:
        return easeIn(t);
    case Form::Out:
        return 1 - easeIn(1 - t);
    default:
        return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

} // namespace Engine
