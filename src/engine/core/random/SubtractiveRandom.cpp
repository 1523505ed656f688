#include "engine/core/random/SubtractiveRandom.h"

#include "engine/core/Error.h"

namespace Engine {
namespace {

constexpr std::int32_t Modulus = INT32_MAX;
constexpr std::int32_t GoldenSeed = 161803398;
constexpr int WarmUpRounds = 4;

std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::int64_t{a} - b);
}

std::int32_t Lifted(std::int32_t value) {
    return value < 0 ? value + Modulus : value;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    std::int32_t previous = GoldenSeed - (seed == INT32_MIN ? Modulus : std::abs(seed));
    std::int32_t current = 1;
    m_Table[Lag] = previous;
    for (int index = 1; index < Lag; ++index) {
        m_Table[21 * index % Lag] = current;
        previous = std::exchange(current, Lifted(WrappingDifference(previous, current)));
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        for (int index = 1; index <= Lag; ++index)
            m_Table[index] = Lifted(WrappingDifference(m_Table[index], m_Table[1 + (index + 30) % Lag]));
    }
}

std::int32_t SubtractiveRandom::Next() {
    m_Lead = m_Lead % Lag + 1;
    m_Trail = m_Trail % Lag + 1;
    const std::int32_t difference = WrappingDifference(m_Table[m_Lead], m_Table[m_Trail]);
    return m_Table[m_Lead] = Lifted(std::min(difference, Modulus - 1));
}

std::int32_t SubtractiveRandom::Next(std::int32_t min, std::int32_t max) {
    if (min > max)
        throw ArgumentException("The least value of a random range lies above the greatest");
    const std::int64_t range = std::int64_t{max} - min;
    const double fraction = range <= Modulus ? NextDouble() : NextWideFraction();
    return static_cast<std::int32_t>(static_cast<std::int64_t>(fraction * static_cast<double>(range)) + min);
}

double SubtractiveRandom::NextDouble() {
    // Dividing instead would differ in the last bit.
    return Next() * (1.0 / Modulus);
}

double SubtractiveRandom::NextWideFraction() {
    const double magnitude = Next();
    const bool isNegative = Next() % 2 == 0;
    return ((isNegative ? -magnitude : magnitude) + (Modulus - 1)) / (2.0 * Modulus - 1);
}

} // namespace Engine
