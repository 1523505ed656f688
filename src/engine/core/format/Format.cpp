/*
 * Turns values whose type is known only at run time into text. FormatValues walks the format text,
 * copies what lies between the braces and hands each placeholder to Fill, which splits it, picks
 * the argument and pads what FormatValue returns. FormatValue chooses by the value's type who
 * reads the specifier. A broken placeholder travels back as an empty optional and becomes an
 * exception in FormatValues, where the whole format is at hand to be quoted.
 */
#include "engine/core/format/Format.h"

#include "engine/core/format/NumberFormat.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/time/DateTime.h"

namespace Engine {
namespace {

constexpr int WIDEST_PLACEHOLDER = 10'000;

std::string FormatIntegerOf(const TypeInfo& type, const void* instance, std::string_view specifier) {
    const std::int64_t number = type.ReadInteger(instance);
    const auto bits = static_cast<std::uint64_t>(number);
    // Hexadecimal shows only the bytes the type has: for a one-byte type the mask is UINT64_MAX >>
    // 56, so -1 gives FF and not sixteen digits.
    if (specifier.starts_with('X') || specifier.starts_with('x'))
        return FormatNumber(bits & (UINT64_MAX >> (64 - 8 * type.Size())), specifier);
    return type.IsSigned() ? FormatNumber(number, specifier) : FormatNumber(bits, specifier);
}

/// Cuts the text at the first separator, and returns what followed it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const std::size_t place = text.find(separator);
    if (place == text.npos)
        return std::nullopt;
    // The exchange shortens `text` but returns the old view, from which the rest is taken:
    // "0,5:D3" cut at ':' leaves "0,5" and returns "D3".
    return std::exchange(text, text.substr(0, place)).substr(place + 1);
}

/// None when the placeholder is broken or has no argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const Value> arguments) {
    // The colon is cut first because a specifier may hold commas of its own, as in "0:#,0".
    // "1,-8:F1" gives the specifier F1, the width -8 and the index 1.
    const std::string_view specifier = CutAt(placeholder, ':').value_or("");
    const std::optional<int> width = Strings::ParseInt(CutAt(placeholder, ',').value_or("0"));
    const std::optional<std::uint32_t> index = Strings::ParseUInt(placeholder);
    if (!index || *index >= arguments.size() || !width || *width < -WIDEST_PLACEHOLDER || *width > WIDEST_PLACEHOLDER)
        return std::nullopt;
    const std::string text = FormatValue(arguments[*index], specifier);
    return *width < 0 ? Strings::PadRight(text, -*width) : Strings::PadLeft(text, *width);
}

} // namespace

std::string FormatValue(const Value& value, std::string_view specifier) {
    if (specifier.empty() || value.IsNone())
        return value.ToString();
    if (const auto* time = value.TryGet<DateTime>())
        return time->ToString(specifier);
    if (const auto* span = value.TryGet<TimeSpan>())
        return span->ToString(specifier);
    if (const auto* number = value.TryGet<float>())
        return FormatNumber(*number, specifier);
    if (const auto* number = value.TryGet<double>())
        return FormatNumber(*number, specifier);

    const TypeInfo& type = *value.Type();
    // Only the first letter is looked at. It exists, since an empty specifier has returned above.
    const bool isEnumNumber = type.Kind() == TypeKind::Enum && Strings::Contains("DdXx", specifier.substr(0, 1));
    if (type.Kind() == TypeKind::Integer || isEnumNumber)
        return FormatIntegerOf(type, value.Data(), specifier);
    return value.ToString();
}

std::string FormatValues(std::string_view format, std::span<const Value> arguments) {
    std::string text;
    std::string_view rest = format;
    for (std::size_t brace = 0; (brace = rest.find_first_of("{}")) != rest.npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // Doubled braces are taken before placeholders, so "{{0}}" gives the text {0} and fills
        // nothing.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        // `close` is 0 for a lone closing brace and npos for an opening one that is never closed.
        const auto filled =
            close == 0 || close == rest.npos ? std::nullopt : Fill(rest.substr(1, close - 1), arguments);
        if (!filled)
            throw FormatException("A placeholder is broken or has no argument in \"" + std::string(format) + "\"");
        text += *filled;
        rest.remove_prefix(close + 1);
    }
    return text.append(rest);
}

} // namespace Engine
