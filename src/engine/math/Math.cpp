/*
 * Scalar helpers for interpolation, wrapping, angles, rounding and colour transfer. The angle
 * functions, in degrees, rest on DeltaAngle, which rests on Repeat, so a change to Repeat's edge
 * cases reaches them all. Conversions to integers go through Saturate.
 */
#include "engine/math/Math.h"

#include "engine/math/Vector3.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace Engine::Math {
namespace {

// Limits the value before the cast, because casting a double that does not fit is undefined. The
// largest int64 rounds up to 2^63 as a double, so the upper test must include equality.
template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

} // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand, about 1 at a million. The fixed floor lets tiny
    // values near zero match.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), EPSILON * 8);
}

float Repeat(float value, float length) {
    // Floor wraps negatives upwards: -1 in a length of 6 gives 5. The clamp catches rounding
    // errors, and a tiny negative value may give the length itself.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // Takes the short way: from 10 to 350 is 340, hence -20. Exactly half a turn stays +180.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns the target as given when it is in reach. Otherwise the step may pass 360: from 350
    // towards 10 by 15 gives 365.
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

// Runs the vector version along x alone. The velocity is carried from call to call, so the caller
// must keep it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vector3 speed(velocity, 0, 0);
    const Vector3 next = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.x;
    return next.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float Round(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}
double Round(double value) {
    return std::nearbyint(value);
}

double Round(double value, int decimals) {
    // Negative decimals round left of the point: 1234 with -2 gives 1200.
    const double scale = std::pow(10.0, decimals);
    return Round(value * scale) / scale;
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}
std::int64_t TruncateToInt64(double value) {
    return Saturate<std::int64_t>(value);
}
int RoundToInt(double value) {
    return Saturate<int>(Round(value));
}
int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

float GammaToLinear(float value) {
    // Negative values take the straight part, so pow never gets a negative base, which would give
    // NaN.
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGamma(float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

float PerlinNoise(float x, float y) {
    // Moves noise of about -1 to 1 into [0, 1], and the clamp cuts off any overshoot. Whole-number
    // coordinates give 0.5, as gradient noise is zero there.
    return Clamp01(glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f);
}

} // namespace Engine::Math
