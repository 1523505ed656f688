/*
 * Expands patterns from left to right, taking an escape, a quoted part or a run of equal letters
 * at a time, and formats the numbers for the fields.
 */
#include "engine/core/time/private/TimePattern.h"

#include "engine/core/time/TimeSpan.h"

#include <fmt/format.h>

namespace Engine {

std::string ExpandTimePattern(std::string_view pattern, const TimeField& field) {
    std::string text;
    while (!pattern.empty()) {
        const char first = pattern.front();
        std::size_t used = 1;
        if (first == '\\') {
            text += pattern.substr(1, 1);
            used = 2;
        } else if (first == '\'' || first == '"') {
            // Without a closing quote, the rest of the pattern is literal. `used` then passes the
            // end, which the clamp below allows for.
            const std::size_t close = std::min(pattern.find(first, 1), pattern.size());
            text += pattern.substr(1, close - 1);
            used = close + 1;
        } else if (first != '%') {
            used = std::min(pattern.find_first_not_of(first), pattern.size());
            text += field(first, static_cast<int>(used)).value_or(std::string(used, first));
        }
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return text;
}

std::string ZeroPadded(int number, int width) {
    return fmt::format("{:0{}}", number, width);
}

std::string SecondFraction(std::int64_t ticks, int digits) {
    // Padding to seven digits comes before cutting: 500,000 ticks are "0500000", and two digits of
    // that are "05".
    return fmt::format("{:07}", std::abs(ticks % TimeSpan::TICKS_PER_SECOND)).substr(0, digits);
}

} // namespace Engine
