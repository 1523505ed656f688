#pragma once

#include "engine/core/time/DateTime.h"

/// Points in time as the server writes them. What is read comes out in local time; what is no time of the years 1
/// to 9999 throws. The zero time of a field that was never set is the same in every zone.
namespace Velk::WireTime {

double ToUnixSeconds(DateTime time);
/// Keeps microseconds, which is as much as a double holds of today's times.
DateTime FromUnixSeconds(double seconds);
/// A text that names no zone is taken as it reads.
DateTime FromText(std::string_view text);

} // namespace Velk::WireTime
