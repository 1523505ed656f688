#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(StopwatchType, InGameSetup = 0);

/// Times the sections of a longer process, and reports them to the engine's log.
namespace Stopwatch {

inline constexpr std::string_view LABEL = "<color=yellow>時間計測</color>";

/// In real time.
class Watch {
public:
    void Restart();
    void Stop();
    float ElapsedSeconds() const;

private:
    std::optional<double> m_RunningSince;
    float m_StoppedAt = 0;
};

Watch& GetStopwatch(StopwatchType type);
void Begin(StopwatchType type);
/// Reports the time since the last report, and the total. Silent before the first Begin.
void Current(StopwatchType type, std::string_view message);
void End(StopwatchType type);

} // namespace Stopwatch

/// Marks the scope of a step whose time is of interest. It records nothing.
class [[maybe_unused]] TimeLog {
public:
    explicit TimeLog(std::string_view /*format*/, const auto&... /*args*/) {}
    void Dispose() {}
};

} // namespace Velk
