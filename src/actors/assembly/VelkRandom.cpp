#include "actors/assembly/VelkRandom.h"

#include "engine/core/Clock.h"
#include "engine/math/Math.h"

namespace Velk {

namespace {

constexpr double MILLISECONDS = 1000;
constexpr double TWO_TO_32 = 4294967296.0;

/// The clock's milliseconds, but never 0, from which the generator would give only 0: a virtual clock reads 0 until
/// its first frame, and a real one wraps to 0 every 49 days.
std::uint32_t TickSeed() {
    const auto milliseconds =
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(Engine::Clock::RealTime() * MILLISECONDS));
    return milliseconds != 0 ? milliseconds : 1;
}

} // namespace

VelkRandom::VelkRandom() : m_Random(TickSeed()) {}

float VelkRandom::Float() {
    // The largest outputs round up to 1 in single precision; they stay just below it.
    constexpr float BELOW_ONE = 0x1.fffffep-1f;
    return std::min(static_cast<float>(m_Random.Next() / TWO_TO_32), BELOW_ONE);
}

int32_t VelkRandom::Range(int32_t min, int32_t max) {
    const std::uint32_t d = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    if (d == 0)
        return max;
    return static_cast<int32_t>(static_cast<std::uint32_t>(min) + m_Random.Next() % d);
}

float VelkRandom::Range(float min, float max) {
    if (min == max)
        return min;
    const float output = static_cast<float>(m_Random.Next());
    const float value = min + output / (static_cast<float>(TWO_TO_32) / (max - min) + 1);
    // The one added keeps the largest outputs off max in exact arithmetic; single precision rounds them onto it.
    return value == max ? std::nextafter(max, min) : value;
}

Vector2 VelkRandom::InsideUnitCircle() {
    const float a = Float();
    const float r = std::sqrt(Range(0.0f, 1.0f));
    const float theta = 2 * Math::PI * a;
    return {r * std::cos(theta), r * std::sin(theta)};
}

} // namespace Velk
