#include "engine/core/random/SubtractiveRandom.h"

#include "engine/core/Error.h"

namespace Engine {
namespace {

constexpr std::int32_t MODULUS = INT32_MAX;
constexpr std::int32_t GOLDEN_SEED = 161803398;
constexpr int WARM_UP_ROUNDS = 4;
/// How far apart the seed's steps are placed in the table.
constexpr int SPREAD = 21;
constexpr int AHEAD = 31;

std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::int64_t{a} - b);
}

std::int32_t Lifted(std::int32_t value) {
    return value < 0 ? value + MODULUS : value;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    std::int32_t previous = GOLDEN_SEED - (seed == INT32_MIN ? MODULUS : std::abs(seed));
    std::int32_t current = 1;
    m_Table[LAG] = previous;
    // Every evaluator of a tree makes one, so the steps walk their places instead of dividing for them.
    for (int index = 1, place = SPREAD; index < LAG; ++index, place = (place + SPREAD) % LAG) {
        m_Table[place] = current;
        previous = std::exchange(current, Lifted(WrappingDifference(previous, current)));
    }
    // Each entry takes off the one AHEAD places on, round the ring of entries 1 to LAG.
    for (int round = 0; round < WARM_UP_ROUNDS; ++round) {
        for (int index = 1; index <= LAG - AHEAD; ++index)
            m_Table[index] = Lifted(WrappingDifference(m_Table[index], m_Table[index + AHEAD]));
        for (int index = LAG - AHEAD + 1; index <= LAG; ++index)
            m_Table[index] = Lifted(WrappingDifference(m_Table[index], m_Table[index + AHEAD - LAG]));
    }
}

std::int32_t SubtractiveRandom::Next() {
    m_Lead = m_Lead % LAG + 1;
    m_Trail = m_Trail % LAG + 1;
    const std::int32_t difference = WrappingDifference(m_Table[m_Lead], m_Table[m_Trail]);
    return m_Table[m_Lead] = Lifted(std::min(difference, MODULUS - 1));
}

std::int32_t SubtractiveRandom::Next(std::int32_t min, std::int32_t max) {
    if (min > max)
        throw ArgumentException("The least value of a random range lies above the greatest");
    const std::int64_t range = std::int64_t{max} - min;
    const double fraction = range <= MODULUS ? NextDouble() : NextWideFraction();
    return static_cast<std::int32_t>(static_cast<std::int64_t>(fraction * static_cast<double>(range)) + min);
}

double SubtractiveRandom::NextDouble() {
    // Dividing instead would differ in the last bit.
    return Next() * (1.0 / MODULUS);
}

double SubtractiveRandom::NextWideFraction() {
    const double magnitude = Next();
    const bool isNegative = Next() % 2 == 0;
    return ((isNegative ? -magnitude : magnitude) + (MODULUS - 1)) / (2.0 * MODULUS - 1);
}

} // namespace Engine
