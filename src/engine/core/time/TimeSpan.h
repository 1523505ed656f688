/*
 * Holds a length of time as one signed 64-bit tick count, from which the parts and totals are
 * computed on demand. Whole ticks go in through FromTicks unchanged, while the factories taking
 * doubles pass through each other down to FromMilliseconds. Addition, subtraction and negation
 * share the checked operators, so overflow throws instead of wrapping.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time in ticks of 100 ns. Arithmetic that leaves the range throws.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = TICKS_PER_MILLISECOND * 1000;
    static constexpr std::int64_t TICKS_PER_MINUTE = TICKS_PER_SECOND * 60;
    static constexpr std::int64_t TICKS_PER_HOUR = TICKS_PER_MINUTE * 60;
    static constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_HOUR * 24;

    constexpr TimeSpan() = default;
    // With three numbers the first is hours; with four or five it is days.
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return FromTicks(INT64_MAX); }
    // Needs no range check, because every 64-bit value is a valid span.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.m_Ticks = ticks;
        return span;
    }
    /// These round to the nearest millisecond.
    static TimeSpan FromMilliseconds(double milliseconds);
    // Each of these converts to the next smaller unit, so rounding and the range check happen
    // once, at the end: 1.5 days become 36 hours, 2,160 minutes, 129,600 seconds and then
    // 129,600,000 milliseconds.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    // Going through the checked subtraction makes the lowest tick count, which has no positive
    // counterpart, throw.
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr std::int64_t Ticks() const { return m_Ticks; }

    /// The parts that a clock would show, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(m_Ticks / TICKS_PER_DAY); }
    // Division and remainder both truncate toward zero, which gives the parts their sign: minus 90
    // seconds has Minutes() -1 and Seconds() -30.
    constexpr int Hours() const { return static_cast<int>(m_Ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr double TotalDays() const { return In(TICKS_PER_DAY); }
    constexpr double TotalHours() const { return In(TICKS_PER_HOUR); }
    constexpr double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
    constexpr double TotalSeconds() const { return In(TICKS_PER_SECOND); }
    constexpr double TotalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// By a pattern of d, h, m, s and f, such as "hh\:mm\:ss". No sign is written.
    std::string ToString(std::string_view pattern) const;

private:
    // A double holds whole numbers exactly up to 2^53, so beyond about 28 years of ticks the last
    // digits may be rounded.
    constexpr double In(std::int64_t unit) const { return static_cast<double>(m_Ticks) / static_cast<double>(unit); }

    std::int64_t m_Ticks = 0;
};

} // namespace Engine
