/*
 * Steps one 32-bit state by shifts and xors; both output forms advance it, so mixing them shares
 * one sequence.
 */
#include "app/utility/math/Xorshift32.h"

#include <chrono>

namespace Velk {

Xorshift32::Xorshift32()
    : Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch() /
                                      std::chrono::milliseconds(1))) {}

std::uint32_t Xorshift32::Next() {
    Seed ^= Seed << 13;
    Seed ^= Seed >> 17;
    Seed ^= Seed << 5;
    return Seed;
}

float Xorshift32::NextFloat() {
    // Converting to float rounds the highest states up to 2^32, hence the 1.
    return static_cast<float>(Next()) * 0x1p-32f;
}

} // namespace Velk
