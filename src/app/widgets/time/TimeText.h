#pragma once

#include "engine/core/Enum.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// What a duration shows once it has run out.
VELK_ENUM(ZeroTimeType, Zero = 0, Complete = 1, Hyphen = 2);
VELK_ENUM(TimeFormatType, None = 0, MultiUnit = 1, SingleUnit = 2, HH_MM_SS = 3, MM_SS = 4);

/// Durations in the player's language.
namespace TimeSpanExtension {

std::string GetText(TimeSpan span, ZeroTimeType zeroType, TimeFormatType formatType);
/// The largest unit, and the next one too unless that is days or `onlySingleTimeUnit` is set.
std::string GetUnitText(TimeSpan span, ZeroTimeType zeroType, bool onlySingleTimeUnit);
/// Units above those of the format are dropped.
std::string GetNoUnitText(TimeSpan span, ZeroTimeType zeroType, std::string_view format);
std::string GetZeroString(ZeroTimeType zeroType);
inline bool IsZero(TimeSpan span) {
    return span <= TimeSpan::Zero();
}

} // namespace TimeSpanExtension

namespace TimeSpanUtility {

inline TimeSpan FromCentisecounds(double centiSeconds) {
    return TimeSpan::FromMilliseconds(centiSeconds * 10);
}

} // namespace TimeSpanUtility

/// Its moments are of unspecified kind.
struct DateTimeUtility {
    static DateTime Epoch() { return DateTime::FromTicks(DateTime::UNIX_EPOCH_TICKS); }
    static DateTime NotStarted() { return Epoch(); }
    static DateTime Default() { return DateTime::MinValue(); }
    static DateTime Never() { return DateTime::MaxValue(); }

    static DateTime FromUnixTimeStamp(double seconds) { return Epoch().AddSeconds(seconds); }
    static double ToUnixTimeStamp(DateTime dateTime) { return (dateTime - Epoch()).TotalSeconds(); }
    static bool IsValid(DateTime dateTime) { return dateTime != NotStarted() && dateTime != Default(); }
    static DateTime Max(DateTime first, DateTime second) { return first > second ? first : second; }
};

} // namespace Velk
