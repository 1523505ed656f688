/*
 * Formats numbers by a standard specifier such as "D3" or by a picture such as "#,##0.0#".
 * BySpecifier decides which it is, answers D, X, G and R directly, and rewrites F, N and P as
 * pictures. A picture works on the decimal digits of the number's shortest text, held in Digits,
 * so rounding and scaling are done on characters and bring in no binary error. ByPicture picks the
 * section and the sign, and Picture lays out the digits.
 */
#include "engine/core/format/NumberFormat.h"

#include "engine/core/Error.h"
#include "engine/core/strings/Strings.h"

#include <array>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace Engine {
namespace {

/// A number as its decimal digits, with no leading or trailing zeros: 0.5 has an empty whole part.
struct Digits {
    bool isNegative = false;
    std::string whole;
    std::string fraction;

    static Digits Parse(std::string_view text) {
        const bool isNegative = text.starts_with('-');
        text.remove_prefix(isNegative ? 1 : 0);
        // Without a point the whole text is the whole part and the fraction is empty. "-0.50"
        // gives a negative number with no whole digits and the fraction 5.
        const std::size_t point = std::min(text.find('.'), text.size());
        return Trimmed(isNegative, std::string(text.substr(0, point)),
                       std::string(text.substr(std::min(point + 1, text.size()))));
    }

    static Digits Trimmed(bool isNegative, std::string whole, std::string fraction) {
        // For a part made of zeros alone the search finds nothing, and both erasures then empty
        // it. IsZero depends on that.
        whole.erase(0, whole.find_first_not_of('0'));
        fraction.erase(fraction.find_last_not_of('0') + 1);
        return {isNegative, std::move(whole), std::move(fraction)};
    }

    bool IsZero() const { return whole.empty() && fraction.empty(); }

    Digits TimesHundred() const {
        // Moves two digits across the point, with zeros standing in for missing ones: 0.5 has the
        // padded fraction 500, which gives 50.
        const std::string padded = fraction + "00";
        return Trimmed(isNegative, whole + padded.substr(0, 2), padded.substr(2));
    }

    // Rounds half away from zero by the first dropped digit, so 1.005 to two decimals is 1.01.
    Digits Rounded(std::size_t decimals) const {
        if (fraction.size() <= decimals)
            return *this;
        // The zero in front gives a carry somewhere to go, so the search below always finds a
        // digit that is not 9. For 9.995 to two decimals, 0999 becomes 1000, which splits into 10
        // and 00.
        std::string kept = "0" + whole + fraction.substr(0, decimals);
        if (fraction[decimals] >= '5') {
            const std::size_t carry = kept.find_last_not_of('9');
            ++kept[carry];
            std::fill(kept.begin() + static_cast<std::ptrdiff_t>(carry) + 1, kept.end(), '0');
        }
        return Trimmed(isNegative, kept.substr(0, whole.size() + 1), kept.substr(whole.size() + 1));
    }
};

/// One section of a picture such as "Lv #,##0.0#".
class Picture {
public:
    explicit Picture(std::string_view text) {
        for (std::size_t index = 0; index < text.size(); ++index) {
            const char symbol = text[index];
            if (symbol == '\\') {
                // A backslash at the very end adds nothing, as the view taken there is empty.
                Literal() += text.substr(++index, 1);
            } else if (symbol == '\'' || symbol == '"') {
                // A quote that is never closed runs to the end of the section.
                const std::size_t close = std::min(text.find(symbol, index + 1), text.size());
                Literal() += text.substr(index + 1, close - index - 1);
                index = close;
            } else {
                ReadSymbol(symbol);
            }
        }
    }

    // The number as it will be shown. The percent scaling comes before the rounding, so that the
    // decimals count in the scaled number.
    Digits Fit(const Digits& number) const {
        return (m_IsPercent ? number.TimesHundred() : number).Rounded(m_MostDecimals);
    }

    // Writes the magnitude only; the sign is up to ByPicture. By "Lv #,##0.0#", 1234.5 gives "Lv
    // 1,234.5": at least one whole digit, one to two decimals, and a comma three digits from the
    // right.
    std::string Write(const Digits& number) const {
        const Digits fitted = Fit(number);
        std::string whole = Strings::PadLeft(fitted.whole, m_LeastWholeDigits, '0');
        // The place is signed because it starts below zero for fewer than three digits.
        for (auto place = std::ssize(whole) - 3; m_IsGrouped && place > 0; place -= 3)
            whole.insert(static_cast<std::size_t>(place), ",");
        const std::string fraction = Strings::PadRight(fitted.fraction, m_LeastDecimals, '0');
        // A section without digit symbols gives just its own text. The point appears only with
        // decimals after it, and "#.0" writes 0.5 as ".5".
        return m_Prefix + (m_HasDigits ? whole : "") + (fraction.empty() ? "" : ".") + fraction + m_Suffix;
    }

private:
    // Text goes before the number until the first digit symbol has been read, and after it from
    // then on.
    std::string& Literal() { return m_HasDigits ? m_Suffix : m_Prefix; }

    void ReadSymbol(char symbol) {
        if (symbol == '0' || symbol == '#') {
            ReadDigit(symbol == '0');
        } else if (symbol == '.' && m_Suffix.empty()) {
            m_HasPoint = true;
        } else if (symbol == ',' && m_HasDigits) {
            m_IsGrouped = true;
        } else {
            // The percent sign both scales the number and is printed.
            m_IsPercent |= symbol == '%';
            Literal() += symbol;
        }
    }

    void ReadDigit(bool isRequired) {
        m_HasDigits = true;
        if (m_HasPoint)
            ++m_MostDecimals;
        // The last 0 after the point sets the least number of decimals, counting any # before it:
        // "0.0#" needs one and "0.#0" two.
        if (m_HasPoint && isRequired)
            m_LeastDecimals = m_MostDecimals;
        // After the first 0, each later symbol of the whole part is a required digit too, so "0##"
        // asks for three.
        if (!m_HasPoint && (isRequired || m_LeastWholeDigits > 0))
            ++m_LeastWholeDigits;
    }

    std::string m_Prefix;
    std::string m_Suffix;
    int m_LeastWholeDigits = 0;
    int m_LeastDecimals = 0;
    int m_MostDecimals = 0;
    bool m_HasDigits = false;
    bool m_HasPoint = false;
    bool m_IsGrouped = false;
    bool m_IsPercent = false;
};

/// The sections of a picture for positive, negative and zero numbers, split in place: names and ids are formatted
/// on paths that must not allocate. Absent sections are empty, and those after the third are ignored.
std::array<std::string_view, 3> SectionsOf(std::string_view specifier) {
    std::array<std::string_view, 3> sections;
    for (std::string_view& section : sections) {
        const std::size_t end = std::min(specifier.find(';'), specifier.size());
        section = specifier.substr(0, end);
        // After the last section this leaves an empty view, so the sections still to come are
        // empty.
        specifier.remove_prefix(std::min(end + 1, specifier.size()));
    }
    return sections;
}

std::string ByPicture(const Digits& number, std::string_view specifier) {
    enum Section : std::size_t {
        Positive,
        Negative,
        Zero
    };
    const std::array<std::string_view, 3> sections = SectionsOf(specifier);
    const auto has = [&](Section section) { return !sections[section].empty(); };

    // A negative section brings its own marking, so the minus sign is added only when the positive
    // one stands in for it.
    const Section section = number.isNegative && has(Negative) ? Negative : Positive;
    const Picture picture(sections[section]);
    // Zero is judged after rounding: by "0.0;(0.0);none", 0.04 gives "none" and -2.5 gives
    // "(2.5)". Writing empty digits also drops the sign, so -0.004 by "0.00" is "0.00".
    if (picture.Fit(number).IsZero())
        return Picture(sections[has(Zero) ? Zero : Positive]).Write({});
    return (number.isNegative && section == Positive ? "-" : "") + picture.Write(number);
}

/// A letter and up to two digits.
struct Standard {
    char letter = 'G';
    std::optional<std::uint32_t> precision;

    static std::optional<Standard> Parse(std::string_view specifier) {
        if (specifier.empty())
            return Standard();
        // Anything longer or otherwise shaped is a picture, even "D100".
        if (specifier.size() > 3 || !std::isalpha(static_cast<unsigned char>(specifier[0])) ||
            specifier.find_first_not_of("0123456789", 1) != specifier.npos)
            return std::nullopt;
        return Standard{static_cast<char>(std::toupper(specifier[0])), Strings::ParseUInt(specifier.substr(1))};
    }
};

template <class Number>
Digits DigitsOf(Number value) {
    char text[400]; // the longest double without an exponent
    if constexpr (std::integral<Number>)
        return Digits::Parse({text, std::to_chars(text, std::end(text), value).ptr});
    else
        return Digits::Parse({text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr});
}

/// The decimal digits of `value`, with zeros before them up to `width` digits, after the sign. Ids in asset names are
/// formatted so on every build of a character, so this takes no detour through a picture.
template <std::integral Integer>
std::string ZeroPadded(Integer value, std::uint32_t width) {
    char digits[24]; // the longest 64-bit integer with its sign
    const char* const end = std::to_chars(digits, std::end(digits), value).ptr;
    const bool isNegative = digits[0] == '-';
    const std::string_view magnitude(digits + (isNegative ? 1 : 0), end);
    std::string text(isNegative ? "-" : "");
    // The width counts digits without the sign, so -7 to three is "-007". The comparison keeps the
    // unsigned subtraction from wrapping when the number is already wide enough.
    text.append(width > magnitude.size() ? width - magnitude.size() : 0, '0');
    return text.append(magnitude);
}

template <class Number>
std::string BySpecifier(Number value, std::string_view specifier) {
    const std::optional<Standard> standard = Standard::Parse(specifier);
    if (!standard)
        return ByPicture(DigitsOf(value), specifier);

    if constexpr (std::integral<Number>) {
        const std::uint32_t width = std::max(standard->precision.value_or(1), 1u);
        if (standard->letter == 'D')
            return ZeroPadded(value, width);
        if (standard->letter == 'X') {
            // A negative number shows all its 64 bits here, so a caller with a narrower type has
            // to mask it first.
            const std::string digits = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), width);
            return specifier[0] == 'X' ? Strings::ToUpper(digits) : digits;
        }
    }

    // Two decimals unless the specifier says otherwise. With F0 the picture is "0.", which prints
    // no point.
    const std::string decimals(standard->precision.value_or(2), '0');
    switch (standard->letter) {
    case 'F':
        return ByPicture(DigitsOf(value), "0." + decimals);
    case 'N':
        // The # is there because a comma means grouping only after a digit symbol.
        return ByPicture(DigitsOf(value), "#,0." + decimals);
    case 'P':
        // 0.125 by P becomes "12.50%".
        return ByPicture(DigitsOf(value), "#,0." + decimals + "%");
    case 'G':
    case 'R':
        // The shortest text that reads back as the same number; a precision given with G or R has
        // no effect.
        return fmt::format("{}", value);
    // D and X arrive here for real numbers, as they are handled above for integers alone.
    default:
        throw FormatException("\"" + std::string(specifier) + "\" does not format this kind of number");
    }
}

template <class Real>
std::string FormatReal(Real value, std::string_view specifier) {
    // NaN and infinities have no digits to lay out, so they leave first and read the same under
    // any specifier.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return BySpecifier(value, specifier);
}

} // namespace

std::string FormatNumber(std::int64_t value, std::string_view specifier) {
    return BySpecifier(value, specifier);
}
std::string FormatNumber(std::uint64_t value, std::string_view specifier) {
    return BySpecifier(value, specifier);
}
// Kept apart from the double overload so that the digits are the float's own: 0.1f widened to
// double would have the digits 0.10000000149011612.
std::string FormatNumber(float value, std::string_view specifier) {
    return FormatReal(value, specifier);
}
std::string FormatNumber(double value, std::string_view specifier) {
    return FormatReal(value, specifier);
}

} // namespace Engine
