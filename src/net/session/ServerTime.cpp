/*
 * Keeps a server time together with the real time of its arrival, and words the spans before and
 * after a given moment. The texts round and switch units at fixed limits.
 */
#include "net/session/ServerTime.h"

#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

constexpr int DAYS_PER_WEEK = 7;
constexpr int DAYS_PER_YEAR = 365;

} // namespace

ServerTime::ServerTime() {
    Set(DateTime::Now());
}

void ServerTime::Set(DateTime time) {
    // Both fields must change together. A time of 12:00:00 set at real time 100 reads as 12:01:00
    // at 160.
    m_ReceivedServerTime = time;
    m_ReceivedAt = Clock::RealTime();
}

DateTime ServerTime::Get() const {
    return m_ReceivedServerTime.AddSeconds(Clock::RealTime() - m_ReceivedAt);
}

TimeSpan ServerTime::GetRemainingTime(DateTime atTime) const {
    return std::max(atTime - Get(), TimeSpan::Zero());
}

std::string ServerTime::GetRemainingTimeString(DateTime atTime, const Action<>& onNoTimeLeft) const {
    const TimeSpan span = GetRemainingTime(atTime);
    // Exactly 365 days still shows as days; 366 gives the fixed text.
    if (span.Days() > DAYS_PER_YEAR) {
        return m_RemainingYearString;
    }
    if (span.Days() > 0) {
        return std::to_string(span.Days()) + m_RemainingDayString;
    }
    if (span.Hours() > 0) {
        return std::to_string(span.Hours()) + m_RemainingHourString + std::to_string(span.Minutes()) +
               m_RemainingMinutesString;
    }
    if (span == TimeSpan::Zero()) {
        onNoTimeLeft();
    }
    // Rounds up, so "0" is never shown: 4 min 30 s gives 5, and 59 min 30 s gives 60. The hours
    // text above drops the seconds instead.
    return std::to_string(span.Minutes() + 1) + m_RemainingMinutesString;
}

ServerTime::ElapsedLoginTime ServerTime::GetElapsedLoginTimeString(DateTime atTime) const {
    const TimeSpan span = Get() - atTime;
    // Seven full days still count as days; the eighth gives OverWeek.
    if (span.Days() > DAYS_PER_WEEK) {
        return {LoginType::OverWeek, TextHolder::CommonTxt(TextIdCommon::ElapsedOverWeek)};
    }
    if (span.Days() > 0) {
        return {LoginType::Normal, Format(TextHolder::CommonTxt(TextIdCommon::ElapsedDays), span.Days())};
    }
    if (span.Hours() > 0) {
        return {LoginType::Normal, Format(TextHolder::CommonTxt(TextIdCommon::ElapsedHours), span.Hours())};
    }
    // Up to 5 full minutes count as online; 6 is the first number shown.
    if (span.Minutes() > m_OnlineMinutes) {
        return {LoginType::Normal, Format(TextHolder::CommonTxt(TextIdCommon::ElapsedMinutes), span.Minutes())};
    }
    return {LoginType::Online, TextHolder::CommonTxt(TextIdCommon::Online)};
}

} // namespace Velk
