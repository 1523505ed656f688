/*
 * Turns an enum value into an int, refusing other types at compile time.
 */
#pragma once

#include <type_traits>

namespace Nivora::EnumConvertion::EnumConverter {

template <class Enum>
    requires std::is_enum_v<Enum>
constexpr int Convert(Enum value) {
    return static_cast<int>(value);
}

} // namespace Nivora::EnumConvertion::EnumConverter
