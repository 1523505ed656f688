/*
 * Keeps one clock function for the whole process and calls it on each reading, so no time is
 * stored here.
 */
#include "data/registry/ServerClock.h"

#include "engine/core/ProcessReset.h"

namespace Velk {
namespace {

Func<DateTime()> clock;
const ProcessReset reset([] { clock = nullptr; });

} // namespace

void ServerClock::Set(Func<DateTime()> now) {
    clock = std::move(now);
}

DateTime ServerClock::Now() {
    if (!clock)
        throw InvalidOperationException("There is no server clock.");
    return clock();
}

} // namespace Velk
