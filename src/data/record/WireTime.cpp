/*
 * Converts between DateTime and the server's forms, Unix seconds and text. The zero time maps to
 * EARLIEST_SECONDS and back without a change of zone, so an unset field survives the round trip.
 */
#include "data/record/WireTime.h"

#include "engine/core/Error.h"

namespace Velk::WireTime {

namespace {

constexpr double MICROSECONDS_PER_SECOND = 1e6;
constexpr std::int64_t TICKS_PER_MICROSECOND = TimeSpan::TICKS_PER_SECOND / 1'000'000;
constexpr double EARLIEST_SECONDS = -DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND;
// One tick past the last moment, so the upper bound itself is accepted and then clamped in
// FromUnixSeconds.
constexpr double LATEST_SECONDS = (DateTime::MAX_TICKS + 1 - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;

} // namespace

double ToUnixSeconds(DateTime time) {
    const DateTime utc = time == DateTime() ? time : time.ToUniversalTime();
    const std::int64_t ticks = utc.Ticks() - DateTime::UNIX_EPOCH_TICKS;
    // Whole seconds and remainder are converted apart, since today's tick counts are beyond the
    // integers that a double holds exactly.
    const auto [whole, rest] = std::div(ticks, TimeSpan::TICKS_PER_SECOND);
    return static_cast<double>(whole) + static_cast<double>(rest) / TimeSpan::TICKS_PER_SECOND;
}

DateTime FromUnixSeconds(double seconds) {
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(seconds >= EARLIEST_SECONDS && seconds <= LATEST_SECONDS)) {
        throw FormatException("The time is out of range");
    }
    if (seconds == EARLIEST_SECONDS) {
        return {};
    }
    // Rounding down keeps the fraction positive before 1970: -1.25 gives -2 and 0.75, thus 750,000
    // microseconds after second -2.
    const double whole = std::floor(seconds);
    const std::int64_t ticks = DateTime::UNIX_EPOCH_TICKS +
                               static_cast<std::int64_t>(whole) * TimeSpan::TICKS_PER_SECOND +
                               std::llround((seconds - whole) * MICROSECONDS_PER_SECOND) * TICKS_PER_MICROSECOND;
    // As a double, the very last moment rounds up to the first of the year 10000.
    return DateTime::FromTicks(std::min(ticks, DateTime::MAX_TICKS), DateTimeKind::Utc).ToLocalTime();
}

DateTime FromText(std::string_view text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time) {
        throw FormatException("The text is not a time");
    }
    return time->Kind() == DateTimeKind::Utc ? time->ToLocalTime() : *time;
}

} // namespace Velk::WireTime
