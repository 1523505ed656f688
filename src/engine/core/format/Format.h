#pragma once

#include "engine/core/Value.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// One value by a specifier: see NumberFormat.h, DateTime and TimeSpan. An enumeration gives its member's name, or
/// its number for "D" and "X". Other values, and any with an empty specifier, give their plain text form.
std::string FormatValue(const Value& value, std::string_view specifier);

/// Fills the placeholders "{index[,width][:specifier]}" of a text known only at run time; "{{" and "}}" are braces.
/// A negative width pads on the right. Throws FormatException for a broken placeholder or a missing argument.
std::string FormatValues(std::string_view format, std::span<const Value> arguments);

/// Format("{0}/{1:D3}", name, 7)
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::array<Value, sizeof...(Args)> values{Value(arguments)...};
    return FormatValues(format, values);
}

} // namespace Engine
