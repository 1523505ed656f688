#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"

namespace Velk {

/// The time left until an end on the server's clock, reported only when the unit that it watches changes, and once
/// at or past the end; after that it stays silent until a forced update or a new end.
class CountDownTimeUpdater final : public Object {
public:
    VELK_MEMBER_ENUM(FrequencyType, Hours = 0, Minutes = 1, Seconds = 2);

    /// `now` stands in for the server's clock, when given.
    CountDownTimeUpdater(DateTime expiredAt, FrequencyType frequency, Func<DateTime()> now = {});

    void UpdateExpiredAt(DateTime expiredAt);
    /// Its owner calls it every frame; a forced update reports whatever the time left.
    void Update(bool forced = false);

    Action<TimeSpan> onUpdate;

private:
    DateTime Now() const;
    /// The part of the time left that the unit names.
    static int PartOf(TimeSpan span, FrequencyType unit);

    DateTime m_ExpiredAt;
    FrequencyType m_FrequencyType = FrequencyType::Minutes;
    TimeSpan m_LastRemainTime;
    Func<DateTime()> m_Now;
};

} // namespace Velk
