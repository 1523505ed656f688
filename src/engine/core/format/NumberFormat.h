#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A number by a specifier, the same in every language.
///
///     D3  007        X2, x2  0A, 0a      F1  1234.5      N0  1,235      P0  50%      G  the plain number
///     Pictures: "00", "0.00", "#.##", "#,##0", "0%", "+0;-0;0" (positive;negative;zero)
///
/// The digits that are rounded are those of the plain number, halves away from zero: 2.675 by "F2" is 2.68.
/// What rounds to zero has no sign. Throws FormatException for an unknown letter, and for D or X with a fraction type.
std::string FormatNumber(std::int64_t value, std::string_view specifier);
std::string FormatNumber(std::uint64_t value, std::string_view specifier);
std::string FormatNumber(float value, std::string_view specifier);
std::string FormatNumber(double value, std::string_view specifier);

} // namespace Engine
