#pragma once

#include "engine/core/Routine.h"

namespace Engine {

/// Until `flag` is set, by another routine or a callback: as a condition, but the frame loop reads the flag in place
/// rather than calling it, so that a routine waiting for another's end costs its frames next to nothing. Like every
/// `Wait` it suspends at once, so a routine that may find the flag set already asks first, as a condition would:
///
///     if (!*ended)
///         co_await WaitUntilSet(*ended);
///
/// The flag outlives the wait, as one that the routine keeps does.
Wait WaitUntilSet(const bool& flag);

} // namespace Engine
