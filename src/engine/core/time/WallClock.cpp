/*
 * Answers what the time and the UTC offset are, from replacements if they are set and otherwise
 * from the system. One mutex guards both replacements, and a process reset clears them.
 */
#include "engine/core/time/WallClock.h"

#include "engine/core/ProcessReset.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Engine::WallClock {
namespace {

std::mutex mutex;
std::function<DateTime()> source;
std::optional<TimeSpan> fixedOffset;

const ProcessReset reset(
    [] {
        const std::scoped_lock lock(mutex);
        source = nullptr;
        fixedOffset.reset();
    },
    ResetPhase::Services);

DateTime SystemNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    // Adds whole ticks, since AddSeconds and its like would round to the millisecond.
    return DateTime::UnixEpoch().AddTicks(
        duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
}

TimeSpan SystemOffset(DateTime utc) {
    // Marking the reading as UTC keeps ToUnixSeconds from converting it as a local one first.
    const std::time_t seconds = utc.WithKind(DateTimeKind::Utc).ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

} // namespace

DateTime UtcNow() {
    const std::scoped_lock lock(mutex);
    // The source runs with the mutex held, so one that called back into this namespace would lock
    // it twice.
    return source ? source().WithKind(DateTimeKind::Utc) : SystemNow();
}

TimeSpan UtcOffset(DateTime utc) {
    const std::scoped_lock lock(mutex);
    return fixedOffset ? *fixedOffset : SystemOffset(utc);
}

void SetSource(std::function<DateTime()> utcNow) {
    const std::scoped_lock lock(mutex);
    source = std::move(utcNow);
}

void Set(DateTime utc) {
    SetSource([utc] { return utc; });
}

void SetUtcOffset(TimeSpan offset) {
    const std::scoped_lock lock(mutex);
    fixedOffset = offset;
}

} // namespace Engine::WallClock
