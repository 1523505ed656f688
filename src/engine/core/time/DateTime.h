#pragma once

#include "engine/core/time/TimeSpan.h"

#include <optional>

namespace Engine {

enum class DateTimeKind {
    Unspecified = 0,
    Utc = 1,
    Local = 2
};
enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

/// A clock reading in the years 1 to 9999, as ticks since the start of year 1; leaving that range throws.
/// Comparison and subtraction look at the readings alone, so convert both sides to one kind first.
class DateTime {
public:
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 719'162 * TimeSpan::TICKS_PER_DAY;
    static constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return FromTicks(MAX_TICKS); }
    static DateTime UnixEpoch() { return FromTicks(UNIX_EPOCH_TICKS, DateTimeKind::Utc); }
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// The results are UTC.
    static DateTime FromUnixSeconds(std::int64_t seconds) {
        return UnixEpoch().AddSeconds(static_cast<double>(seconds));
    }
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
        return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
    }
    /// Both read the WallClock.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// Reads "2024-05-06", "2024/05/06 07:08" or "2024-05-06T07:08:09.5+09:00". With a zone, the result is UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    constexpr bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }
    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(m_Ticks) + span).Ticks(), m_Kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return TimeSpan::FromTicks(m_Ticks - earlier.m_Ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    constexpr DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Engine::DayOfWeek DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_Ticks % TimeSpan::TICKS_PER_DAY); }

    DateTime AddTicks(std::int64_t ticks) const { return *this + TimeSpan::FromTicks(ticks); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// The same reading, declared to be of another kind.
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(m_Ticks, kind); }
    /// An unspecified reading counts as the other kind. Results stop at the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// Whole units since 1970, rounded down. A local reading is converted first; an unspecified one counts as UTC.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    /// By a pattern of y, M, d, H, h, m, s, f and t (AM or PM). "MMM" and "ddd" give English names.
    std::string ToString(std::string_view pattern) const;
    std::string ToString() const { return ToString("yyyy/MM/dd HH:mm:ss"); }
    /// ISO 8601, with "Z" or the offset unless the kind is unspecified.
    std::string ToIsoString() const;

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

} // namespace Engine
