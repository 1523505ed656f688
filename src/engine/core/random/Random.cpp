/*
 * Draws numbers, points and rotations from one process-wide source. Every draw passes through
 * NextFraction, which prefers a replacement when one is set. The shapes take several draws each,
 * so changing their number or order changes what a seed yields.
 */
#include "engine/core/random/Random.h"

#include "engine/core/ProcessReset.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937_64 generator{std::random_device()()};
std::function<double()> replacement;

const ProcessReset reset([] { Seed(std::random_device()()); }, ResetPhase::Services);

double NextFraction() {
    constexpr int spareBits = 64 - std::numeric_limits<double>::digits;
    return replacement ? replacement() : static_cast<double>(generator() >> spareBits) * 0x1p-53;
}

Vector2 OnUnitCircle() {
    const float radians = Range(0.0f, 2 * Math::PI);
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

float Value() {
    return static_cast<float>(NextFraction());
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Range(int min, int max) {
    const std::int64_t count = std::abs(std::int64_t{max} - min);
    if (count == 0)
        return min;
    // The cap matters when a replacement source returns exactly 1. With min 5 and max 2, count is
    // 3 and step 0 to 2, giving 5, 4 or 3.
    const std::int64_t step =
        std::min(static_cast<std::int64_t>(NextFraction() * static_cast<double>(count)), count - 1);
    return static_cast<int>(min < max ? min + step : min - step);
}

Vector2 InsideUnitCircle() {
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose disc holds a
    // quarter of the whole.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vector3 InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vector3 OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return Vector3(OnUnitCircle() * std::sqrt(1 - z * z), z);
}

Quaternion Rotation() {
    const float share = Value();
    // The squared lengths of the two halves are share and 1 - share, so the quaternion has unit
    // length.
    const Vector2 first = OnUnitCircle() * std::sqrt(share);
    const Vector2 second = OnUnitCircle() * std::sqrt(1 - share);
    return {first.x, first.y, second.x, second.y};
}

void Seed(std::uint64_t seed) {
    generator.seed(seed);
    replacement = nullptr;
}

void SetSource(std::function<double()> nextFraction) {
    replacement = std::move(nextFraction);
}

} // namespace Engine::Random
