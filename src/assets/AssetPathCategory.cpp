#include "assets/AssetPathCategory.h"

#include "net/store/LanguageUtility.h"

#include <charconv>

namespace Velk::AssetPath {

VELK_REGISTER(AssetPathData) {
    VELK_FIELDS(AssetBundleName, AssetName);
}

namespace Detail {
namespace {

/// The general way, for what `FillName` does not fill itself.
std::string FormatGenerally(std::string_view format, std::span<const NameArgument> arguments) {
    std::vector<Value> values;
    values.reserve(arguments.size());
    for (const NameArgument& argument : arguments) {
        switch (argument.GetKind()) {
        case NameArgument::Kind::Text:
            values.emplace_back(argument.Text());
            break;
        case NameArgument::Kind::Int32:
            values.emplace_back(static_cast<std::int32_t>(argument.Magnitude()));
            break;
        case NameArgument::Kind::UInt64:
            values.emplace_back(argument.Magnitude());
            break;
        }
    }
    return FormatValues(format, values);
}

/// Reads the decimal number at the start of the text; none when there is none.
std::optional<std::size_t> ReadNumber(std::string_view& text) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

/// Appends "{index}" or "{index:Dn}" from the text's start; false, with the text as it may then be, for any other.
bool AppendPlaceholder(std::string& name, std::string_view& text, std::span<const NameArgument> arguments) {
    text.remove_prefix(1);
    const std::optional<std::size_t> index = ReadNumber(text);
    if (!index || *index >= arguments.size())
        return false;
    const NameArgument& argument = arguments[*index];
    std::size_t digits = 0;
    if (text.starts_with(":D")) {
        text.remove_prefix(2);
        const std::optional<std::size_t> width = ReadNumber(text);
        // Only numbers are padded, and a width past what a 64-bit number has is left to the general way.
        if (!width || argument.GetKind() == NameArgument::Kind::Text || *width > 20)
            return false;
        digits = *width;
    }
    if (!text.starts_with('}'))
        return false;
    text.remove_prefix(1);
    if (argument.GetKind() == NameArgument::Kind::Text) {
        name += argument.Text();
        return true;
    }
    if (argument.IsNegative())
        return false;
    char buffer[20];
    const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), argument.Magnitude());
    const auto length = static_cast<std::size_t>(end - buffer);
    if (length < digits)
        name.append(digits - length, '0');
    name.append(buffer, length);
    return true;
}

} // namespace

std::string FillName(std::string_view format, std::span<const NameArgument> arguments) {
    std::string name;
    name.reserve(format.size() + 16);
    for (std::string_view rest = format; !rest.empty();) {
        const std::size_t brace = rest.find_first_of("{}");
        name.append(rest.substr(0, brace));
        if (brace == rest.npos)
            break;
        rest.remove_prefix(brace);
        // Doubled braces and closing ones are the general way's to read.
        if (rest.front() == '}' || rest.starts_with("{{") || !AppendPlaceholder(name, rest, arguments))
            return FormatGenerally(format, arguments);
    }
    return name;
}

} // namespace Detail

AssetPathData ForSavedLanguage(AssetPathData path, std::string_view englishSuffix) {
    if (LanguageUtility::GetLanguage() == Language::English) {
        path.AssetBundleName += englishSuffix;
        path.AssetName += englishSuffix;
    }
    return path;
}

} // namespace Velk::AssetPath
