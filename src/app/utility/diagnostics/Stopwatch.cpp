/*
 * Keeps one watch per StopwatchType, along with the total at its last report. Begin creates the
 * entry that Current requires, Current logs the time since the previous report, and End freezes
 * the watch and logs the total.
 */
#include "app/utility/diagnostics/Stopwatch.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"

namespace Velk::Stopwatch {

namespace {

std::map<StopwatchType, Watch> StopwatchMap;
/// The elapsed seconds at the last report.
std::map<StopwatchType, float> TotalTimeMap;

const ProcessReset reset([] {
    StopwatchMap.clear();
    TotalTimeMap.clear();
});

} // namespace

void Watch::Restart() {
    m_RunningSince = Clock::RealTime();
}

void Watch::Stop() {
    // The elapsed time must be read before the reset, as it is computed from m_RunningSince.
    // Stopping again keeps the same value.
    m_StoppedAt = ElapsedSeconds();
    m_RunningSince.reset();
}

float Watch::ElapsedSeconds() const {
    return m_RunningSince ? static_cast<float>(Clock::RealTime() - *m_RunningSince) : m_StoppedAt;
}

Watch& GetStopwatch(StopwatchType type) {
    // Creates a watch on first use, which reads 0 until it is started.
    return StopwatchMap[type];
}

void Begin(StopwatchType type) {
    TotalTimeMap.try_emplace(type, 0.0f);
    GetStopwatch(type).Restart();
    EngineLog::Info(Format("[{0}] Begin {1}", LABEL, type));
}

void Current(StopwatchType type, std::string_view message) {
    const auto lastReport = TotalTimeMap.find(type);
    if (lastReport == TotalTimeMap.end())
        return;
    const float total = GetStopwatch(type).ElapsedSeconds();
    // Stores the new total while fetching the old one: reports at 2 and 5 seconds give a
    // difference of 3.
    const float difference = total - std::exchange(lastReport->second, total);
    EngineLog::Info(Format("[{0}] {1} [<color=green>{2}</color>] 前回からの差分: {3}, トータル時間: {4}", LABEL, type,
                           message, difference, total));
}

void End(StopwatchType type) {
    Watch& watch = GetStopwatch(type);
    watch.Stop();
    EngineLog::Info(Format("[{0}] End {1}!! トータル時間: {2}", LABEL, type, watch.ElapsedSeconds()));
}

} // namespace Velk::Stopwatch
