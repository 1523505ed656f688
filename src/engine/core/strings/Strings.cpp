#include "engine/core/strings/Strings.h"

#include "engine/core/strings/Unicode.h"
#include "engine/core/strings/private/IcuText.h"

#include <charconv>
#include <unicode/locid.h>
#include <unicode/stringoptions.h>

namespace Engine::Strings {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text, auto... base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <class Number>
std::optional<Number> ParseDecimal(std::string_view text) {
    const std::string trimmed = Trim(text);
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    return ParseWhole<Number>(std::string_view(trimmed).substr(hasPlus ? 1 : 0));
}

std::string Padding(std::string_view text, int width, char padding) {
    return std::string(static_cast<std::size_t>(std::max(0, width - Unicode::Utf16Length(text))), padding);
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        if (const std::string_view part = text.substr(0, end); !part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        if (end == text.npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> SplitLines(std::string_view text) {
    return Split(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), '\n');
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (&part != parts.data())
            text += separator;
        text += part;
    }
    return text;
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t next = 0; next < text.size() && Unicode::IsWhiteSpace(Unicode::Next(text, next));)
        start = next;
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t next = 0; next < text.size();) {
        if (!Unicode::IsWhiteSpace(Unicode::Next(text, next)))
            end = next;
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    const std::size_t start = text.find_first_not_of(characters);
    if (start == text.npos)
        return {};
    return std::string(text.substr(start, text.find_last_not_of(characters) + 1 - start));
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
    return Join(Split(text, pattern), replacement);
}

std::string PadLeft(std::string_view text, int width, char padding) {
    return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text) + Padding(text, width, padding);
}

std::string ToLower(std::string_view text) {
    // Every content path passes through here, and nearly all are ASCII.
    std::string lower(text);
    for (char& letter : lower) {
        if (static_cast<unsigned char>(letter) >= 0x80)
            return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return lower;
}
std::string ToUpper(std::string_view text) {
    return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToIcu(a).caseCompare(ToIcu(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseDecimal<int>(text);
}
std::optional<std::uint32_t> ParseUInt(std::string_view text) {
    return ParseDecimal<std::uint32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseDecimal<std::int64_t>(text);
}
std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return ParseDecimal<std::uint64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseDecimal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseDecimal<double>(text);
}
std::optional<std::uint64_t> ParseHex(std::string_view text) {
    return ParseWhole<std::uint64_t>(text, 16);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace Engine::Strings
