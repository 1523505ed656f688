/*
 * Turns the text of an enum's definition into names and numbers. ParseEnumDefinition takes the
 * entries from left to right and passes the text after `=` to Evaluate with the members read so
 * far, so a value can name only earlier ones. Evaluate splits at operators until a name or a
 * literal is left.
 */
#include "engine/core/Enum.h"

#include <charconv>

namespace Engine::Detail {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view padding = " ()";
    // Text of padding alone comes out empty: min stops npos at the size.
    text.remove_prefix(std::min(text.find_first_not_of(padding), text.size()));
    return text.substr(0, text.find_last_not_of(padding) + 1);
}

std::int64_t ParseLiteral(std::string_view text) {
    std::string digits(text);
    // "1'000u" is read as 1000.
    std::erase(digits, '\'');
    digits.erase(digits.find_last_not_of("uUlL") + 1);
    const int base = digits.starts_with("0x") ? 16 : digits.starts_with("0b") ? 2 : 10;
    const char* end = digits.data() + digits.size();
    std::uint64_t number = 0;
    const auto result = std::from_chars(digits.data() + (base == 10 ? 0 : 2), end, number, base);
    if (result.ec != std::errc() || result.ptr != end) {
        throw FormatException("VELK_ENUM cannot work out the value " + std::string(text));
    }
    return static_cast<std::int64_t>(number);
}

std::int64_t Evaluate(std::string_view text, const std::vector<EnumMember>& earlier) {
    text = Trim(text);
    // `|` binds loosest, so it is split first: "1 << 2 | 1" is 4 | 1, or 5.
    if (const std::size_t at = text.find('|'); at != text.npos) {
        return Evaluate(text.substr(0, at), earlier) | Evaluate(text.substr(at + 1), earlier);
    }
    if (const std::size_t at = text.find("<<"); at != text.npos) {
        return Evaluate(text.substr(0, at), earlier) << Evaluate(text.substr(at + 2), earlier);
    }
    if (text.starts_with('-') || text.starts_with('~')) {
        const std::int64_t operand = Evaluate(text.substr(1), earlier);
        return text.front() == '-' ? -operand : ~operand;
    }
    // An unknown name goes on to ParseLiteral, which throws.
    const auto member = std::isdigit(text.at(0)) ? earlier.end() : std::ranges::find(earlier, text, &EnumMember::Name);
    return member != earlier.end() ? member->Number : ParseLiteral(text);
}

} // namespace

std::vector<EnumMember> ParseEnumDefinition(std::string_view definition) {
    std::vector<EnumMember> members;
    while (!Trim(definition).empty()) {
        const std::string_view entry = definition.substr(0, definition.find(','));
        // The last entry has no comma to skip, hence the min.
        definition.remove_prefix(std::min(entry.size() + 1, definition.size()));

        const std::size_t equals = entry.find('=');
        // "None, Low = 4, High" gives 0, 4 and 5.
        const std::int64_t number = equals != entry.npos ? Evaluate(entry.substr(equals + 1), members)
                                    : members.empty()    ? 0
                                                         : members.back().Number + 1;
        members.push_back({std::string(Trim(entry.substr(0, equals))), number});
    }
    return members;
}

} // namespace Engine::Detail
