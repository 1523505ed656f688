#pragma once

#include "engine/math/Vector4.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Engine {

/// Four floats in one vector register, for loops that work out each of a column's floats as `Vector4` does, side by
/// side: an operation on two of them is the operation on each pair of floats, to the bit.
using Floats4 = float __attribute__((vector_size(4 * sizeof(float))));
/// Four words side by side: what comparing two `Floats4` gives, all bits set where the comparison holds, and the bits
/// of four floats.
using Ints4 = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));

inline Floats4 Load(const Vector4& vector) {
    Floats4 floats;
    std::memcpy(&floats, &vector, sizeof(floats));
    return floats;
}

inline void Store(Vector4& vector, Floats4 floats) {
    std::memcpy(&vector, &floats, sizeof(floats));
}

/// A vector's parts in the first three of four lanes, the last zero.
inline Floats4 Lanes(const Vector3& vector) {
    return Floats4{vector.x, vector.y, vector.z, 0};
}

/// The sum of the first three lanes, added from the first.
inline float SumOfLanes(Floats4 lanes) {
    return lanes[0] + lanes[1] + lanes[2];
}

/// Whether every lane compares equal to the other's, as `==` compares floats.
inline bool LanesEqual(Floats4 one, Floats4 other) {
    const Ints4 differs = one != other;
    return (differs[0] | differs[1] | differs[2] | differs[3]) == 0;
}

/// Each float without its sign, as `std::abs` gives it.
inline Floats4 Abs(Floats4 floats) {
    return __builtin_bit_cast(Floats4, __builtin_bit_cast(Ints4, floats) & 0x7fffffff);
}

/// Whether `size` bytes, a whole number of floats, hold the same bits at both places: four floats at a time when they
/// fill such blocks, else a float at a time. Inline, for values compared on every frame, such as a program's uploads
/// and a transform's axes, where a call to compare bytes would cost more than the comparison.
template <std::size_t size>
bool SameBits(const void* first, const void* second) {
    if constexpr (size % sizeof(Ints4) == 0) {
        Ints4 differs{};
        for (std::size_t offset = 0; offset < size; offset += sizeof(Ints4)) {
            Ints4 one;
            Ints4 other;
            std::memcpy(&one, static_cast<const char*>(first) + offset, sizeof(Ints4));
            std::memcpy(&other, static_cast<const char*>(second) + offset, sizeof(Ints4));
            differs |= one != other;
        }
        return (differs[0] | differs[1] | differs[2] | differs[3]) == 0;
    } else {
        static_assert(size % sizeof(std::uint32_t) == 0);
        std::array<std::uint32_t, size / sizeof(std::uint32_t)> one;
        std::array<std::uint32_t, size / sizeof(std::uint32_t)> other;
        std::memcpy(one.data(), first, size);
        std::memcpy(other.data(), second, size);
        std::uint32_t differs = 0;
        for (std::size_t word = 0; word < one.size(); ++word)
            differs |= one[word] ^ other[word];
        return differs == 0;
    }
}

} // namespace Engine
