/*
 * Computes eased values between a start and an end from a progress that normally runs from 0 to 1.
 * The functions keep no state; Resolve picks one of them from a table by its type number, so a
 * caller can look a curve up once and call it repeatedly. Apart from the sine, the in-out curves
 * split progress at 0.5 and meet there halfway between start and end. The bounce family is built
 * on OutBounce, and the elastic family shares one sine wave.
 */
#include "framework/uiextension/Ease.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Nivora::UIExtension::Ease {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Makes InBack dip about 10% of the change below start, lowest near progress 0.42, and OutBack
// pass end by the same amount.
constexpr float OVERSHOOT = 1.70158f;
// Larger than OVERSHOOT because InOutBack applies it to half the change: a dip of about 20% of
// that half is again about 10% of the whole.
constexpr float IN_OUT_OVERSHOOT = 2.5949094f;
// Makes the first arc of OutBounce reach end at progress 1/2.75, since 7.5625 / (2.75 * 2.75) is
// 1.
constexpr float BOUNCE_GRAVITY = 7.5625f;
constexpr float ELASTIC_PERIOD = 0.3f;
// A quarter period puts the wave at -1 for time 0. OutElastic relies on it to begin at start:
// change * 1 * -1 + change is 0.
constexpr float ELASTIC_PHASE = ELASTIC_PERIOD / 4.0f;

/// Indexed by Type.
constexpr Execute CURVES[] = {InQuad,    OutQuad,    InOutQuad,   InCubic,     OutCubic,   InOutCubic, InQuart,
                              OutQuart,  InOutQuart, InQuint,     OutQuint,    InOutQuint, InSine,     OutSine,
                              InOutSine, InExpo,     OutExpo,     InOutExpo,   InCirc,     OutCirc,    InOutCirc,
                              Linear,    InBounce,   OutBounce,   InOutBounce, InBack,     OutBack,    InOutBack,
                              InElastic, OutElastic, InOutElastic};

float ElasticWave(float time) {
    return std::sin((time - ELASTIC_PHASE) * (2.0f * PI) / ELASTIC_PERIOD);
}

} // namespace

Execute Resolve(Type type) {
    const int index = static_cast<int>(type);
    // The table has 31 entries, so 0 to 30 pass. Its order must follow the numbers of Type, as
    // nothing here checks that they agree.
    if (index >= 0 && index < std::ssize(CURVES))
        return CURVES[index];
    EngineLog::Error("Error. unkown ease type is " + std::to_string(index));
    return Linear;
}

float InQuad(float start, float end, float value) {
    return (end - start) * value * value + start;
}

float OutQuad(float start, float end, float value) {
    return -(end - start) * value * (value - 2.0f) + start;
}

float InOutQuad(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    const float u = 2.0f * value;
    if (u < 1.0f)
        return half * u * u + start;
    // At u = 1 the bracket is -1, which gives half and joins the first branch. Progress 0.75 gives
    // u = 1.5, a bracket of -1.75 and so 87.5% of the change.
    return -half * ((u - 1.0f) * (u - 3.0f) - 1.0f) + start;
}

float InCubic(float start, float end, float value) {
    return (end - start) * value * value * value + start;
}

float OutCubic(float start, float end, float value) {
    // Shifts progress to -1..0, so that the steep end of the cube comes first: at 0.5 the cube is
    // -0.125 and 87.5% of the change is done.
    const float u = value - 1.0f;
    return (end - start) * (u * u * u + 1.0f) + start;
}

float InOutCubic(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    const float u = 2.0f * value;
    if (u < 1.0f)
        return half * u * u * u + start;
    // Runs from -1 to 0 over the second half. The bracket below goes from 1 to 2, so the branches
    // meet at half the change and end at the whole.
    const float w = u - 2.0f;
    return half * (w * w * w + 2.0f) + start;
}

float InQuart(float start, float end, float value) {
    return (end - start) * value * value * value * value + start;
}

float OutQuart(float start, float end, float value) {
    const float u = value - 1.0f;
    // An even power loses the sign of u, so the change is negated and 1 subtracted, where the odd
    // powers simply add 1.
    return -(end - start) * (u * u * u * u - 1.0f) + start;
}

float InOutQuart(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    const float u = 2.0f * value;
    if (u < 1.0f)
        return half * u * u * u * u + start;
    const float w = u - 2.0f;
    return -half * (w * w * w * w - 2.0f) + start;
}

float InQuint(float start, float end, float value) {
    return (end - start) * value * value * value * value * value + start;
}

float OutQuint(float start, float end, float value) {
    const float u = value - 1.0f;
    return (end - start) * (u * u * u * u * u + 1.0f) + start;
}

float InOutQuint(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    const float u = 2.0f * value;
    if (u < 1.0f)
        return half * u * u * u * u * u + start;
    const float w = u - 2.0f;
    return half * (w * w * w * w * w + 2.0f) + start;
}

float InSine(float start, float end, float value) {
    const float change = end - start;
    return -change * std::cos(value * (PI / 2.0f)) + change + start;
}

float OutSine(float start, float end, float value) {
    return (end - start) * std::sin(value * (PI / 2.0f)) + start;
}

float InOutSine(float start, float end, float value) {
    // The cosine goes from 1 to -1 in one sweep, so both halves come from a single formula without
    // a branch.
    return -(end - start) / 2.0f * (std::cos(PI * value) - 1.0f) + start;
}

float InExpo(float start, float end, float value) {
    // The power never reaches 0: at progress 0 it is 1/1024, and the result lies that fraction of
    // the change away from start.
    return (end - start) * std::exp2(10.0f * (value - 1.0f)) + start;
}

float OutExpo(float start, float end, float value) {
    return (end - start) * (1.0f - std::exp2(-10.0f * value)) + start;
}

float InOutExpo(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    const float u = 2.0f * value - 1.0f;
    if (u < 0.0f)
        return half * std::exp2(10.0f * u) + start;
    return half * (2.0f - std::exp2(-10.0f * u)) + start;
}

float InCirc(float start, float end, float value) {
    // Needs a progress within -1 to 1. Beyond that the root's argument is negative and the result
    // is NaN.
    return -(end - start) * (std::sqrt(1.0f - value * value) - 1.0f) + start;
}

float OutCirc(float start, float end, float value) {
    const float u = value - 1.0f;
    return (end - start) * std::sqrt(1.0f - u * u) + start;
}

float InOutCirc(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    const float u = 2.0f * value;
    if (u < 1.0f)
        return -half * (std::sqrt(1.0f - u * u) - 1.0f) + start;
    const float w = u - 2.0f;
    return half * (std::sqrt(1.0f - w * w) + 1.0f) + start;
}

float Linear(float start, float end, float value) {
    return start + (end - start) * std::clamp(value, 0.0f, 1.0f);
}

float InBounce(float start, float end, float value) {
    const float change = end - start;
    // OutBounce run backwards and upside down. The inner call starts from 0, so that start is
    // added only once.
    return change - OutBounce(0.0f, change, 1.0f - value) + start;
}

float OutBounce(float start, float end, float value) {
    const float change = end - start;
    // A parabola that is lowest at peakTime, where it gives peakValue, and touches end on both
    // sides. For the second arc, 7.5625 * 0.1818 * 0.1818 + 0.75 is 1.
    const auto bounce = [&](float peakTime, float peakValue) {
        const float u = value - peakTime;
        return change * (BOUNCE_GRAVITY * u * u + peakValue) + start;
    };
    if (value < 0.36363637f)
        return change * BOUNCE_GRAVITY * value * value + start;
    if (value < 0.72727275f)
        return bounce(0.54545456f, 0.75f);
    if (static_cast<double>(value) < 2.5 / 2.75)
        return bounce(0.8181818f, 0.9375f);
    return bounce(0.95454544f, 0.984375f);
}

float InOutBounce(float start, float end, float value) {
    const float change = end - start;
    if (value < 0.5f)
        return InBounce(0.0f, change, 2.0f * value) * 0.5f + start;
    return OutBounce(0.0f, change, 2.0f * value - 1.0f) * 0.5f + change * 0.5f + start;
}

float InBack(float start, float end, float value) {
    return (end - start) * value * value * ((OVERSHOOT + 1.0f) * value - OVERSHOOT) + start;
}

float OutBack(float start, float end, float value) {
    const float u = value - 1.0f;
    return (end - start) * (u * u * ((OVERSHOOT + 1.0f) * u + OVERSHOOT) + 1.0f) + start;
}

float InOutBack(float start, float end, float value) {
    const float half = (end - start) / 2.0f;
    const float u = 2.0f * value;
    if (u < 1.0f)
        return half * u * u * ((IN_OUT_OVERSHOOT + 1.0f) * u - IN_OUT_OVERSHOOT) + start;
    const float w = u - 2.0f;
    return half * (w * w * ((IN_OUT_OVERSHOOT + 1.0f) * w + IN_OUT_OVERSHOOT) + 2.0f) + start;
}

float InElastic(float start, float end, float value) {
    // At 0 the formula would miss start by about 0.0005 of the change, as the wave is 0.5 there
    // and the power 1/1024.
    if (value == 0.0f)
        return start;
    const float change = end - start;
    if (value == 1.0f)
        return change + start;
    const float u = value - 1.0f;
    return -change * std::exp2(10.0f * u) * ElasticWave(u) + start;
}

float OutElastic(float start, float end, float value) {
    if (value == 0.0f)
        return start;
    const float change = end - start;
    if (value == 1.0f)
        return change + start;
    return change * std::exp2(-10.0f * value) * ElasticWave(value) + change + start;
}

float InOutElastic(float start, float end, float value) {
    if (value == 0.0f)
        return start;
    const float change = end - start;
    if (value == 1.0f)
        return change + start;
    // Zero at progress 0.5, where the wave is -1 and both branches give half the change.
    const float u = 2.0f * value - 1.0f;
    if (u < 0.0f)
        return -0.5f * change * std::exp2(10.0f * u) * ElasticWave(u) + start;
    return 0.5f * change * std::exp2(-10.0f * u) * ElasticWave(u) + change + start;
}

} // namespace Nivora::UIExtension::Ease
