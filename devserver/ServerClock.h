#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>

namespace DevServer {

/// The one clock that the server reads, for its answers and its headers alike: a source, the system's unless another
/// is given, plus an offset that only moves on. Any thread may read it.
class ServerClock {
public:
    /// Unix seconds.
    using Source = std::function<std::int64_t()>;

    explicit ServerClock(Source source);

    /// Unix seconds.
    std::int64_t Now() const { return m_Source() + m_Offset; }
    std::int64_t Offset() const { return m_Offset; }
    void SetOffset(std::int64_t seconds) { m_Offset = seconds; }

private:
    Source m_Source;
    std::atomic<std::int64_t> m_Offset = 0;
};

/// The system's clock, in Unix seconds.
std::int64_t SystemSeconds();

/// The day of that moment, from 00:00 UTC: days since the Unix epoch.
std::int64_t DayOf(std::int64_t unixSeconds);

/// "30s", "10min", "2h", "1d"; throws on anything else, naming it.
std::int64_t SecondsOf(std::string_view duration);

} // namespace DevServer
