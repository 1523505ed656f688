#pragma once

#include "app/utility/math/Xorshift32.h"
#include "engine/core/Recycled.h"
#include "engine/math/Vector2.h"

namespace Velk {

/// The random source of one character: a 32-bit xorshift generator. A seed of 0 gives only 0. Shared with the
/// events of the character's sequences, which draw from it too.
class VelkRandom : public Object, public Recycled {
public:
    /// Seeded from the clock's milliseconds, which are virtual in replays; 1 while they read 0.
    VelkRandom();
    explicit VelkRandom(int32_t seed) : m_Random(static_cast<std::uint32_t>(seed)) {}
    explicit VelkRandom(std::uint32_t seed) : m_Random(seed) {}

    std::uint32_t Seed() const { return m_Random.Seed; }
    void SetSeed(int32_t seed) { m_Random.Seed = static_cast<std::uint32_t>(seed); }
    int32_t Int() { return static_cast<int32_t>(m_Random.Next()); }
    /// In [0, 1).
    float Float();
    /// In [min, max); max itself, without a step, when they are equal.
    int32_t Range(int32_t min, int32_t max);
    /// Between min and max, never max; min itself, without a step, when they are equal.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();

private:
    Xorshift32 m_Random;
};

} // namespace Velk
