#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>

// Checked conversions for values that come from the server's data.

namespace Velk {

/// An opaque colour from the first six characters, RRGGBB. Throws FormatException for anything else.
Color ParseHexColor(std::string_view text);

/// The first three parts of a comma-separated text, if they are numbers.
std::optional<Vector3> ParseThreeNumbers(std::string_view text);

/// A whole amount of experience. Throws OutOfRangeException when a curve has left the range of an integer.
std::int32_t ToExperience(double amount);

} // namespace Velk
