#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The text for a run of one letter in a pattern ("yyyy" is 'y' with width 4), or none if the letter is no field.
using TimeField = std::function<std::optional<std::string>(char letter, int width)>;

/// Writes a date or time pattern. What is quoted, follows a backslash or is no field is copied.
std::string ExpandTimePattern(std::string_view pattern, const TimeField& field);

std::string ZeroPadded(int number, int width);
/// The first digits of the fraction of a second in a tick count.
std::string SecondFraction(std::int64_t ticks, int digits);

} // namespace Engine
