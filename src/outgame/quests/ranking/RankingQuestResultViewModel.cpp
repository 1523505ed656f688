/*
 * Decides what the ranking panel shows beside the clear time: the target time with its reward, the
 * earlier best time, or neither. Setup has to run before the animation reaches its best-time cue,
 * because the cue acts on the record flag set there.
 */
#include "outgame/quests/ranking/RankingQuestResultViewModel.h"

#include "data/quests/RankingQuestRecords.h"
#include "ingame/hud/UIRankingQuestTimer.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

void RankingQuestResultViewModel::Setup(const RankingQuestClearResultModel& result, int32_t clearTime) {
    // A past best below 1 means that there is none yet.
    const bool hasPastBest = result.PastBestTime >= 1;
    // Only a strictly shorter time is a record; equalling the best is not.
    m_IsUpdateBestTime.Set(clearTime < result.PastBestTime);
    m_ClearTimeText.Set(UIRankingQuestTimer::GetRankingTimeText(clearTime));
    // Without a target, or with one beaten before, the panel shows the best time that this clear did not beat.
    if (result.TargetTime < 0 || (hasPastBest && result.TargetTime >= result.PastBestTime)) {
        m_IsTargetTime.Set(false);
        // With target 90 and past best 80, a clear of 85 shows the 80, while a clear of 75 is a
        // record and shows neither time.
        m_IsBestTime.Set(hasPastBest && !m_IsUpdateBestTime.Get());
        if (m_IsBestTime.Get())
            m_BestTimeText.Set(UIRankingQuestTimer::GetRankingTimeText(result.PastBestTime));
        return;
    }
    m_IsTargetTime.Set(true);
    m_TargetTimeText.Set(UIRankingQuestTimer::GetRankingTimeText(result.TargetTime));
    if (result.TargetTimeClearReward) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(result.TargetTimeClearReward, false);
        m_FirstRewardThumbnail.Set(thumbnail);
    }
    m_IsBestTime.Set(false);
}

void RankingQuestResultViewModel::PlayBestTimeEffectEvent() {
    // The cue may come without a new record, and then neither effect nor sound is played.
    if (!m_IsUpdateBestTime.Get())
        return;
    m_BestTimeEffect.Set(true);
    SoundManager::PlaySEforUX(SE_UPDATE_BEST_TIME, 1, 1);
}

} // namespace Velk
