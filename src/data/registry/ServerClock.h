#pragma once

#include "engine/core/time/DateTime.h"

namespace Velk {

/// The server's time as the records read it, such as when a ticket expires: the game manager hands in the clock that
/// it keeps.
class ServerClock {
public:
    /// Lasts until the process is reset, or until the owner of `now` is gone.
    static void Set(Func<DateTime()> now);
    /// Throws while there is no clock.
    static DateTime Now();
};

} // namespace Velk
