#pragma once

#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace Engine {

/// Whether a vector compares unequal to the zero vector, as `!=` compares it: whether any part is other than a zero of
/// either sign, NaN included. Read off the parts' bits without their signs, so that no float is compared.
inline bool IsOtherThanZero(const Vector3& vector) {
    std::array<std::uint32_t, 3> parts;
    static_assert(sizeof(parts) == sizeof(Vector3));
    std::memcpy(parts.data(), &vector, sizeof(parts));
    return ((parts[0] | parts[1] | parts[2]) << 1) != 0;
}

} // namespace Engine
