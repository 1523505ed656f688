#pragma once

#include <cstdint>

namespace Velk {

/// Marsaglia's 32-bit xorshift generator: the same seed gives the same sequence, and a seed of 0 gives only 0.
class Xorshift32 {
public:
    static constexpr std::uint32_t MaxValue = 0xFFFFFFFF;

    /// Seeded with the milliseconds since the device started.
    Xorshift32();
    explicit Xorshift32(std::uint32_t seed) : Seed(seed) {}

    std::uint32_t Next();
    /// In (0, 1].
    float NextFloat();

    /// The whole state.
    std::uint32_t Seed;
};

} // namespace Velk
