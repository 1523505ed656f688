#pragma once

#include <string>
#include <string_view>

namespace Nivora::OSDProfiler {

/// Writes one or two numbers into fixed-width fields of a text that it reuses, so that showing them allocates nothing.
/// Leading zeros are blanks, decimals are cut, and a value that does not fit shows the nearest that does.
class FloatString {
public:
    FloatString(std::string_view header, std::string_view unit, int intDigits, int decimalDigits);
    FloatString(std::string_view header, std::string_view separator, std::string_view unit, int intDigits,
                int decimalDigits);

    const std::string& Get(float value);
    /// Needs a separator.
    const std::string& Get(float value1, float value2);

private:
    void Write(std::size_t field, float value);

    std::string m_Text;
    int m_IntDigits;
    int m_DecimalDigits;
    std::size_t m_FirstField;
    std::size_t m_SecondField = std::string::npos;
};

} // namespace Nivora::OSDProfiler
