#pragma once

#include "engine/math/Vector4.h"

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

/// Each float without its sign, as `std::abs` gives it.
inline Floats4 Abs(Floats4 floats) {
    return __builtin_bit_cast(Floats4, __builtin_bit_cast(Ints4, floats) & 0x7fffffff);
}

} // namespace Engine
