/*
 * Does the range-checked arithmetic of time spans and writes them as text. The double-based
 * factories end in FromMilliseconds, which checks the range before it rounds and scales to ticks.
 * For text, the plain ToString picks a pattern to suit the value, and the other overload has
 * ExpandTimePattern call back for each run of letters.
 */
#include "engine/core/time/TimeSpan.h"

#include "engine/core/Error.h"
#include "engine/core/time/private/TimePattern.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowTooLong() {
    throw OutOfRangeException("The time span is too long");
}

} // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds) +
               FromMilliseconds(milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr std::int64_t longest = INT64_MAX / TICKS_PER_MILLISECOND;
    // The comparison is negated so that NaN, which compares false with everything, throws as well.
    if (!(std::abs(milliseconds) <= longest))
        ThrowTooLong();
    return FromTicks(std::llround(milliseconds) * TICKS_PER_MILLISECOND);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(m_Ticks, other.m_Ticks, &sum.m_Ticks))
        ThrowTooLong();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (__builtin_sub_overflow(m_Ticks, other.m_Ticks, &difference.m_Ticks))
        ThrowTooLong();
    return difference;
}

std::string TimeSpan::ToString() const {
    // The sign has to be put in as literal text, since the fields below write absolute values:
    // minus 90 seconds gives the pattern "-hh:mm:ss" and the text "-00:01:30".
    std::string pattern = m_Ticks < 0 ? "-" : "";
    pattern += Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    if (m_Ticks % TICKS_PER_SECOND != 0)
        pattern += ".fffffff";
    return ToString(pattern);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // The plain overload passes a pattern that is not empty, so the two do not call each other
    // endlessly.
    if (pattern.empty())
        return ToString();
    return ExpandTimePattern(pattern, [this](char letter, int width) -> std::optional<std::string> {
        switch (letter) {
        case 'd':
            return ZeroPadded(std::abs(Days()), width);
        case 'h':
            return ZeroPadded(std::abs(Hours()), width);
        case 'm':
            return ZeroPadded(std::abs(Minutes()), width);
        case 's':
            return ZeroPadded(std::abs(Seconds()), width);
        case 'f':
            return SecondFraction(m_Ticks, width);
        default:
            return std::nullopt;
        }
    });
}

} // namespace Engine
