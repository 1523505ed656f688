#include "ingame/hud/UIRankingQuestTimer.h"

#include "engine/core/format/Format.h"

namespace Velk {

namespace {

constexpr int32_t MILLISECONDS_PER_CENTISECOND = 10;
constexpr int32_t MILLISECONDS_PER_SECOND = 1000;
constexpr int32_t SECONDS_PER_MINUTE = 60;
constexpr int32_t MINUTES_PER_HOUR = 60;

} // namespace

std::string UIRankingQuestTimer::GetRankingTimeText(int32_t centiSeconds) {
    const int64_t milliseconds = static_cast<int64_t>(centiSeconds) * MILLISECONDS_PER_CENTISECOND;
    const int64_t seconds = milliseconds / MILLISECONDS_PER_SECOND;
    const int64_t minutes = seconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
    return Format("{0:00}:{1:00}.{2:00}", minutes, seconds % SECONDS_PER_MINUTE,
                  milliseconds % MILLISECONDS_PER_SECOND / MILLISECONDS_PER_CENTISECOND);
}

} // namespace Velk
