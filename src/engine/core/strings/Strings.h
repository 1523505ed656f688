#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text that do not depend on the player's language. Unicode.h counts and compares characters.
namespace Engine::Strings {

enum class EmptyParts {
    Keep,
    Drop
};

/// An empty text is one empty part.
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
/// Splits at "\n", "\r\n" and "\r".
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> parts, std::string_view separator);

/// White space is Unicode's, the ideographic space included.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Removes any of the given ASCII characters from both ends.
std::string Trim(std::string_view text, std::string_view characters);
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence, from the left. An empty pattern occurs nowhere.
std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement);
/// The width is in UTF-16 units.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text must be the value, apart from white space around it. A number may have a sign, and must fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::uint32_t> ParseUInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);
/// Hexadecimal digits alone.
std::optional<std::uint64_t> ParseHex(std::string_view text);

/// The same in every run and on every machine (32-bit FNV-1a), so it may be stored.
constexpr std::int32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : text)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

} // namespace Engine::Strings
