#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

/// Scalar functions. Angles are degrees unless a name says otherwise; the trigonometry itself is <cmath>'s.
namespace Engine::Math {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();
/// The smallest positive float.
inline constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp this accepts min > max (min is tested first) and lets NaN through.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where value lies between from and to, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

/// Equal to about six significant digits.
bool Approximately(float a, float b);

/// Wraps value into [0, length].
float Repeat(float value, float length);
/// Runs from 0 to length and back as value grows.
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// One step of a critically damped spring that never overshoots. The caller keeps velocity between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITE);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = INFINITE);

/// Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
float Round(float value);
double Round(double value);
double Round(double value, int decimals);

/// Conversions that are defined for every input: they saturate, and NaN gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The sRGB transfer function and its inverse.
float GammaToLinear(float value);
float LinearToGamma(float value);

/// Smooth, repeatable noise in [0, 1].
float PerlinNoise(float x, float y);

} // namespace Engine::Math
