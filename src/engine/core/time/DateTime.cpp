#include "engine/core/time/DateTime.h"

#include "engine/core/Error.h"
#include "engine/core/strings/Regex.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/time/WallClock.h"
#include "engine/core/time/private/TimePattern.h"

#include <chrono>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int UNIX_EPOCH_DAY = DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_DAY;
constexpr std::array MONTH_NAMES{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
constexpr std::array DAY_NAMES{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

chrono::sys_days DayOf(DateTime time) {
    return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::TICKS_PER_DAY - UNIX_EPOCH_DAY));
}

void CheckRange(std::int64_t value, std::int64_t least, std::int64_t greatest, const char* what) {
    if (value < least || value > greatest)
        throw OutOfRangeException(std::string("There is no ") + what + " " + std::to_string(value));
}

DateTime Shifted(DateTime time, TimeSpan offset, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(time.Ticks() + offset.Ticks(), 0, DateTime::MAX_TICKS), kind);
}

std::int64_t UnixTime(DateTime time, std::int64_t unit) {
    const DateTime utc = time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
    return utc.Ticks() / unit - DateTime::UNIX_EPOCH_TICKS / unit;
}

/// Three letters of a pattern ask for the short name, more for the full one.
std::string Name(std::string_view name, int width) {
    return std::string(width == 3 ? name.substr(0, 3) : name);
}

std::optional<std::string> Field(DateTime time, char letter, int width) {
    switch (letter) {
    case 'y':
        return ZeroPadded(width <= 2 ? time.Year() % 100 : time.Year(), width);
    case 'M':
        return width <= 2 ? ZeroPadded(time.Month(), width) : Name(MONTH_NAMES.at(time.Month() - 1), width);
    case 'd':
        return width <= 2 ? ZeroPadded(time.Day(), width)
                          : Name(DAY_NAMES.at(static_cast<int>(time.DayOfWeek())), width);
    case 'H':
        return ZeroPadded(time.Hour(), width);
    case 'h':
        return ZeroPadded((time.Hour() + 11) % 12 + 1, width);
    case 'm':
        return ZeroPadded(time.Minute(), width);
    case 's':
        return ZeroPadded(time.Second(), width);
    case 'f':
        return SecondFraction(time.Ticks(), width);
    case 't':
        return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, width);
    default:
        return std::nullopt;
    }
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_Kind(kind) {
    CheckRange(day, 1, DaysInMonth(year, month), "day");
    CheckRange(hour, 0, 23, "hour");
    CheckRange(minute, 0, 59, "minute");
    CheckRange(second, 0, 59, "second");
    const auto unixDay =
        static_cast<int>(chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count());
    m_Ticks = TimeSpan(unixDay + UNIX_EPOCH_DAY, hour, minute, second).Ticks();
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    CheckRange(ticks, 0, MAX_TICKS, "date at tick");
    DateTime time;
    time.m_Ticks = ticks;
    time.m_Kind = kind;
    return time;
}

DateTime DateTime::UtcNow() {
    return WallClock::UtcNow();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    enum Group {
        Year = 1,
        Month,
        Day,
        Hour,
        Minute,
        Second,
        Fraction,
        Zone,
        ZoneHours,
        ZoneMinutes
    };
    static const Regex layout(R"(^([0-9]{4})[-/.]([0-9]{1,2})[-/.]([0-9]{1,2}))"
                              R"((?:[T ]([0-9]{1,2}):([0-9]{2})(?::([0-9]{2})(?:\.([0-9]+))?)?)?)"
                              R"( ?(Z|[+-]([0-9]{2}):?([0-9]{2}))?$)");
    const std::optional<RegexMatch> match = layout.Match(Strings::Trim(text));
    if (!match)
        return std::nullopt;

    const auto number = [&](Group group) { return Strings::ParseInt(match->groups[group]).value_or(0); };
    const int fraction = Strings::ParseInt(Strings::PadRight(match->groups[Fraction].substr(0, 7), 7, '0')).value();
    const std::string& zone = match->groups[Zone];
    const TimeSpan offset(number(ZoneHours), number(ZoneMinutes), 0);
    try {
        const DateTime time(number(Year), number(Month), number(Day), number(Hour), number(Minute), number(Second),
                            zone.empty() ? DateTimeKind::Unspecified : DateTimeKind::Utc);
        return time.AddTicks(fraction) + (zone.starts_with('-') ? offset : -offset);
    } catch (const OutOfRangeException&) {
        return std::nullopt;
    }
}

int DateTime::DaysInMonth(int year, int month) {
    CheckRange(year, 1, 9999, "year");
    CheckRange(month, 1, 12, "month");
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int DateTime::Year() const {
    return int{chrono::year_month_day(DayOf(*this)).year()};
}
int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()});
}
int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()});
}

DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<Engine::DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    const std::int64_t total = std::int64_t{Year()} * 12 + Month() - 1 + months;
    const auto year = static_cast<int>(total / 12);
    const auto month = static_cast<int>(total % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, m_Kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    return m_Kind == DateTimeKind::Local ? *this : Shifted(*this, WallClock::UtcOffset(*this), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc)
        return *this;
    // The offset depends on the moment sought, so a first guess finds the side of a summer-time change.
    const DateTime guess = Shifted(*this, -WallClock::UtcOffset(WithKind(DateTimeKind::Utc)), DateTimeKind::Utc);
    return Shifted(*this, -WallClock::UtcOffset(guess), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return UnixTime(*this, TimeSpan::TICKS_PER_SECOND);
}
std::int64_t DateTime::ToUnixMilliseconds() const {
    return UnixTime(*this, TimeSpan::TICKS_PER_MILLISECOND);
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty())
        return ToString();
    return ExpandTimePattern(pattern, [this](char letter, int width) { return Field(*this, letter, width); });
}

std::string DateTime::ToIsoString() const {
    const bool hasFraction = m_Ticks % TimeSpan::TICKS_PER_SECOND != 0;
    const std::string reading = ToString(hasFraction ? "yyyy-MM-ddTHH:mm:ss.fffffff" : "yyyy-MM-ddTHH:mm:ss");
    if (m_Kind != DateTimeKind::Local)
        return m_Kind == DateTimeKind::Utc ? reading + "Z" : reading;
    const TimeSpan offset = *this - ToUniversalTime();
    return reading + offset.ToString(offset < TimeSpan::Zero() ? "-hh:mm" : "+hh:mm");
}

} // namespace Engine
