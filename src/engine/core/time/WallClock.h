#pragma once

#include "engine/core/time/DateTime.h"

#include <functional>

/// The date, the time of day and the local zone: the system's, unless replaced. Any thread may call.
namespace Engine::WallClock {

DateTime UtcNow();
/// How far local time is ahead of UTC at that moment.
TimeSpan UtcOffset(DateTime utc);

/// Replacements last until the process is reset. A source must not read the wall clock itself.
void SetSource(std::function<DateTime()> utcNow);
/// Stops the clock at this time.
void Set(DateTime utc);
void SetUtcOffset(TimeSpan offset);

} // namespace Engine::WallClock
