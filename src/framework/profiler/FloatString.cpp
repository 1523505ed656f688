/*
 * Lays out a text once with placeholder fields, then overwrites only the digits in place. The
 * constructor records where each field starts, and Write relies on those offsets and on the digit
 * counts staying fixed. Both Get overloads return the same string, so a later call changes what an
 * earlier reference shows.
 */
#include "framework/profiler/FloatString.h"

#include "engine/core/Error.h"

#include <cmath>

namespace Nivora::OSDProfiler {

namespace {

float PowerOfTen(int exponent) {
    return std::pow(10.0f, static_cast<float>(exponent));
}

} // namespace

FloatString::FloatString(std::string_view header, std::string_view unit, int intDigits, int decimalDigits)
    : FloatString(header, "", unit, intDigits, decimalDigits) {}

FloatString::FloatString(std::string_view header, std::string_view separator, std::string_view unit, int intDigits,
                         int decimalDigits)
    : m_Text(header), m_IntDigits(intDigits), m_DecimalDigits(decimalDigits), m_FirstField(header.size()) {
    // Three integer digits and one decimal need 3 + 1 + 1 = 5 characters, the last one for the
    // point.
    const int valueLength = intDigits + decimalDigits + (decimalDigits > 0 ? 1 : 0);
    m_Text.append(valueLength, '#').append(unit);
    if (separator.empty())
        return;
    // The size after appending the separator is where the second number starts.
    m_SecondField = m_Text.append(separator).size();
    m_Text.append(valueLength, '#').append(unit);
}

const std::string& FloatString::Get(float value) {
    Write(m_FirstField, value);
    return m_Text;
}

const std::string& FloatString::Get(float value1, float value2) {
    if (m_SecondField == std::string::npos)
        throw InvalidOperationException("Need separator");
    Write(m_SecondField, value2);
    return Get(value1);
}

void FloatString::Write(std::size_t field, float value) {
    // Negative values and NaN fail the comparison and become 0.
    const float scaled = value > 0.0f ? value * PowerOfTen(m_DecimalDigits) : 0.0f;
    // Capping before the cast also keeps infinity out of the integer conversion. With 3 and 1
    // digits, 59.94 becomes 599 and is written from the right as " 59.9".
    auto digits = static_cast<long long>(std::min(scaled, PowerOfTen(m_IntDigits + m_DecimalDigits) - 1.0f));
    const auto takeDigit = [&digits] { return static_cast<char>('0' + std::exchange(digits, digits / 10) % 10); };

    const std::size_t point = field + m_IntDigits;
    for (int decimal = m_DecimalDigits; decimal > 0; --decimal)
        m_Text[point + decimal] = takeDigit();
    // Without decimals this position is the first one after the field and must stay untouched.
    if (m_DecimalDigits > 0)
        m_Text[point] = '.';
    for (int place = 1; place <= m_IntDigits; ++place)
        m_Text[point - place] = digits > 0 || place == 1 ? takeDigit() : ' ';
}

} // namespace Nivora::OSDProfiler
