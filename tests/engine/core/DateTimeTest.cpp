/*
 * Checks calendar arithmetic, range limits, parsing and time zones, with the wall clock and its
 * offset replaced so that "now" is a known moment.
 */
#include "engine/core/time/DateTime.h"

#include "engine/core/Error.h"
#include "engine/core/time/WallClock.h"

namespace Engine {
namespace {

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 23, 59, 58, DateTimeKind::Utc);
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709251198);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.AddSeconds(2), DateTime(2024, 3, 1));
    // 2025 has no 29 February, so the day is cut to the 28th.
    EXPECT_EQ(leapDay.AddYears(1).Date(), DateTime(2025, 2, 28));
    EXPECT_EQ(leapDay.AddMonths(-2).ToString("yy.M.d ddd h tt"), "23.12.29 Fri 11 PM");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001/01/01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999/12/31 23:59:59");
    // One millisecond before the epoch lies in second -1; plain integer division would give 0.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixSeconds(), -1);
}

TEST(DateTime, ThrowsOutsideItsRange) {
    EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), OutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan::MaxValue(), OutOfRangeException);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), OutOfRangeException);
}

TEST(DateTime, ParsesZonesAndFollowsTheReplacedClock) {
    WallClock::SetUtcOffset(TimeSpan::FromHours(9));
    // 20:08:09.5 at -01:30 is 21:38:09.5 in UTC, and nine hours later it is 06:38:09.5 on the next
    // day.
    WallClock::Set(DateTime::Parse("2024-05-06T20:08:09.5-01:30").value());
    EXPECT_EQ(DateTime::UtcNow().ToIsoString(), "2024-05-06T21:38:09.5000000Z");
    EXPECT_EQ(DateTime::Now().ToIsoString(), "2024-05-07T06:38:09.5000000+09:00");
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), DateTime::UtcNow().ToUnixSeconds());
    // Nine more hours would pass the last date, so the conversion stops there and doesn't throw.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::Parse("2024/5/6 7:08"), DateTime(2024, 5, 6, 7, 8));
    for (const char* bad : {"", "2024-13-01", "2024-05-06T24:00", "2024-05-06 x"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    // The sign belongs to the whole span.
    EXPECT_EQ((-TimeSpan(1, 2, 3, 4)).ToString(), "-1.02:03:04");
}

} // namespace
} // namespace Engine
