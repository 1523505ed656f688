/*
 * Turns an end time and a clock into sparse reports of the time left. An update compares one part
 * of the remaining span with the span last reported. That remembered span also decides when
 * reports stop, so a forced update is what starts them again.
 */
#include "outgame/quests/freewalk/CountDownTimeUpdater.h"

#include "app/shell/GameManager.h"
#include "net/session/ServerTime.h"

namespace Velk {

CountDownTimeUpdater::CountDownTimeUpdater(DateTime expiredAt, FrequencyType frequency, Func<DateTime()> now)
    : m_ExpiredAt(expiredAt), m_Now(std::move(now)) {
    // Records a first remaining span; without it, Update's silence test would judge the default
    // one.
    Update(true);
    m_FrequencyType = frequency;
}

void CountDownTimeUpdater::UpdateExpiredAt(DateTime expiredAt) {
    m_ExpiredAt = expiredAt;
    Update(true);
}

DateTime CountDownTimeUpdater::Now() const {
    if (m_Now)
        return m_Now();
    return GameManager::IsValid() && GameManager::I()->GetServerTime() ? GameManager::I()->GetServerTime()->Get()
                                                                       : DateTime();
}

int CountDownTimeUpdater::PartOf(TimeSpan span, FrequencyType unit) {
    switch (unit) {
    case FrequencyType::Hours:
        return span.Hours();
    case FrequencyType::Minutes:
        return span.Minutes();
    case FrequencyType::Seconds:
        return span.Seconds();
    }
    return 0;
}

void CountDownTimeUpdater::Update(bool forced) {
    if (m_LastRemainTime <= TimeSpan::Zero() && !forced)
        return;
    const TimeSpan remain = m_ExpiredAt - Now();
    if (!forced) {
        // With a minutes part of 0, seconds are compared: going from 61 s to 59 s, 1 differs from
        // 59, so it reports.
        const FrequencyType unit = remain.Minutes() == 0 ? FrequencyType::Seconds : m_FrequencyType;
        if (PartOf(remain, unit) == PartOf(m_LastRemainTime, unit) && remain > TimeSpan::Zero())
            return;
    }
    m_LastRemainTime = remain;
    onUpdate.Invoke(remain);
}

} // namespace Velk
