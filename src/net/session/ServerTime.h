#pragma once

#include "engine/core/Action.h"
#include "engine/core/Enum.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// The clock for everything that the server schedules: the last time received plus the real time since, whatever
/// happens to the device's clock. It runs on the device's time until the first one arrives. Times are local.
class ServerTime : public Object {
public:
    VELK_MEMBER_ENUM(LoginType, None = 0, Online = 1, Normal = 2, OverWeek = 3);

    struct ElapsedLoginTime {
        LoginType loginType = LoginType::None;
        std::string text;
    };

    ServerTime();

    void Set(DateTime time);
    DateTime Get() const;

    /// Never negative.
    TimeSpan GetRemainingTime(DateTime atTime) const;
    /// Calls `onNoTimeLeft` when the time has come; the text then still says one minute.
    std::string GetRemainingTimeString(DateTime atTime, const Action<>& onNoTimeLeft = {}) const;
    ElapsedLoginTime GetElapsedLoginTimeString(DateTime atTime) const;

private:
    static constexpr const char* m_RemainingDayString = "日";
    static constexpr const char* m_RemainingHourString = "時間";
    static constexpr const char* m_RemainingMinutesString = "分";
    static constexpr const char* m_RemainingYearString = "1年以上";
    static constexpr int m_OnlineMinutes = 5;

    DateTime m_ReceivedServerTime;
    double m_ReceivedAt = 0;
};

} // namespace Velk
