/*
 * Converts field values to colours, vectors and whole numbers; input that does not fit gives an
 * exception or an empty result.
 */
#include "data/record/RecordValues.h"

#include "engine/core/Error.h"
#include "engine/core/strings/Strings.h"

namespace Velk {

Color ParseHexColor(std::string_view text) {
    constexpr std::size_t digits = 6;
    // Only six digits count: "FF8800CC" is read as "#FF8800".
    const auto color = text.size() >= digits ? Color::Parse("#" + std::string(text.substr(0, digits))) : std::nullopt;
    if (!color) {
        throw FormatException("\"" + std::string(text) + "\" is not a colour");
    }
    return *color;
}

std::optional<Vector3> ParseThreeNumbers(std::string_view text) {
    std::vector<std::string> parts = Strings::Split(text, ',');
    // Missing parts become empty texts and a fourth is dropped, so the three indices exist.
    parts.resize(3);
    const std::optional<float> x = Strings::ParseFloat(parts[0]);
    const std::optional<float> y = Strings::ParseFloat(parts[1]);
    const std::optional<float> z = Strings::ParseFloat(parts[2]);
    return x && y && z ? std::optional(Vector3(*x, *y, *z)) : std::nullopt;
}

std::int32_t ToExperience(double amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Written as a negation so that NaN, which fails every comparison, throws too.
    if (!(amount >= Limits::min() && amount <= Limits::max())) {
        throw OutOfRangeException("The experience curve is out of range");
    }
    // Drops the fraction: 12.9 gives 12.
    return static_cast<std::int32_t>(amount);
}

} // namespace Velk
