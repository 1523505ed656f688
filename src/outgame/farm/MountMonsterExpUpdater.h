#pragma once

#include "engine/core/time/DateTime.h"
#include "framework/futures/Future.h"

namespace Velk {

class ServerTime;

/// The one place that asks the server for a farm update: at most once an interval, unless forced. One for the whole
/// process.
class MountMonsterExpUpdater {
public:
    static constexpr float DEFAULT_INTERVAL_SECONDS = 60;

    static MountMonsterExpUpdater& I();

    void SetServerTime(const Ptr<ServerTime>& serverTime) { m_ServerTime = serverTime; }
    void SetInterval(int32_t seconds) { m_IntervalSeconds = static_cast<float>(seconds); }
    /// Completes with whether the farm is up to date. Within the interval of the last update it sends nothing,
    /// unless forced; an update that failed counts for the interval too.
    Ptr<Future<bool>> RequestUpdate(bool force);
    /// When the latest update completed, by the server's clock; the smallest time before the first.
    DateTime LastUpdateTime() const { return m_LastUpdateTime; }

private:
    DateTime Now() const;

    float m_IntervalSeconds = DEFAULT_INTERVAL_SECONDS;
    Ptr<ServerTime> m_ServerTime;
    DateTime m_LastUpdateTime = DateTime::MinValue();
};

} // namespace Velk
