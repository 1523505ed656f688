#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier. The default is all zeros.
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    /// A version 4 identifier from the system's entropy, whatever the game's random source is.
    static Uuid New();
    /// Reads 32 hexadecimal digits; hyphens are ignored.
    static std::optional<Uuid> Parse(std::string_view text);

    auto operator<=>(const Uuid&) const = default;

    /// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", in lower case.
    std::string ToString() const;
    /// The same with no hyphens.
    std::string ToCompactString() const;
};

} // namespace Engine
