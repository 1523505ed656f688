/*
 * Makes 128-bit identifiers and turns them to and from hexadecimal text in byte order, so parsing
 * either printed form gives the same identifier back.
 */
#include "engine/core/format/Uuid.h"

#include "engine/core/strings/Strings.h"

#include <fmt/format.h>
#include <random>

namespace Engine {

Uuid Uuid::New() {
    std::random_device entropy;
    const std::array<std::uint32_t, 4> words{entropy(), entropy(), entropy(), entropy()};
    Uuid id;
    std::memcpy(id.bytes.data(), words.data(), id.bytes.size());
    std::uint8_t& version = id.bytes[6];
    std::uint8_t& variant = id.bytes[8];
    // The high half of byte 6 becomes 4 and the top two bits of byte 8 become 10, so 0xff turns
    // into 0x4f and 0xbf.
    version = (version & 0x0f) | 0x40;
    variant = (variant & 0x3f) | 0x80;
    return id;
}

std::optional<Uuid> Uuid::Parse(std::string_view text) {
    const std::string digits = Strings::Replace(text, "-", "");
    Uuid id;
    if (digits.size() != id.bytes.size() * 2)
        return std::nullopt;
    for (std::size_t index = 0; index < id.bytes.size(); ++index) {
        const std::optional<std::uint64_t> byte = Strings::ParseHex(digits.substr(index * 2, 2));
        if (!byte)
            return std::nullopt;
        id.bytes[index] = static_cast<std::uint8_t>(*byte);
    }
    return id;
}

std::string Uuid::ToString() const {
    std::string text = ToCompactString();
    // Places in the finished text, in rising order so that each counts the hyphens before it.
    for (const std::size_t hyphen : {8, 13, 18, 23})
        text.insert(hyphen, 1, '-');
    return text;
}

std::string Uuid::ToCompactString() const {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace Engine
