#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// Knuth's subtractive generator. Dungeon layouts depend on its exact sequence for a seed: do not improve it.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// In [0, INT32_MAX).
    std::int32_t Next();
    /// In [0, max).
    std::int32_t Next(std::int32_t max) { return Next(0, max); }
    /// In [min, max), or min when they are equal. Throws when min > max.
    std::int32_t Next(std::int32_t min, std::int32_t max);
    /// In [0, 1).
    double NextDouble();

private:
    static constexpr int LAG = 55;

    double NextWideFraction();

    /// Counted from 1.
    std::array<std::int32_t, LAG + 1> m_Table{};
    int m_Lead = 0;
    int m_Trail = 21;
};

} // namespace Engine
