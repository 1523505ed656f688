#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct RankingQuestClearResultModel;

/// The ranking panel of a quest's result: the clear time with either the target time and its first-clear reward or
/// the best time before, and the best-time effect when the record was beaten, at its animation's cue.
class RankingQuestResultViewModel final : public VelkViewModel {
public:
    static constexpr int32_t SE_UPDATE_BEST_TIME = 1010017;
    static constexpr const char* SHOW_ANIMATION = "show";

    VELK_EVENT(PlayBestTimeEffectEvent);
    VELK_EVENT(OnCompleteAnimation) { onCompletePerformance.Invoke(); }

    void Setup(const RankingQuestClearResultModel& result, int32_t clearTime);
    void PlayPerformance() { m_ShowAnimation.Set(SHOW_ANIMATION); }

    bool IsUpdateBestTime() const { return m_IsUpdateBestTime.Get(); }
    std::string ClearTimeText() const { return m_ClearTimeText.Get(); }
    bool IsTargetTime() const { return m_IsTargetTime.Get(); }
    std::string TargetTimeText() const { return m_TargetTimeText.Get(); }
    Ptr<ThumbnailViewModel> FirstRewardThumbnail() const { return m_FirstRewardThumbnail.Get(); }
    bool IsBestTime() const { return m_IsBestTime.Get(); }
    std::string BestTimeText() const { return m_BestTimeText.Get(); }
    std::string ShowAnimation() const { return m_ShowAnimation.Get(); }
    bool BestTimeEffect() const { return m_BestTimeEffect.Get(); }

    Action<> onCompletePerformance;

private:
    Property<bool> m_IsUpdateBestTime{this, "IsUpdateBestTime"};
    Property<std::string> m_ClearTimeText{this, "ClearTimeText"};
    Property<bool> m_IsTargetTime{this, "IsTargetTime"};
    Property<std::string> m_TargetTimeText{this, "TargetTimeText"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_FirstRewardThumbnail{this, "FirstRewardThumbnail"};
    Property<bool> m_IsBestTime{this, "IsBestTime"};
    Property<std::string> m_BestTimeText{this, "BestTimeText"};
    Property<std::string> m_ShowAnimation{this, "ShowAnimation"};
    Property<bool> m_BestTimeEffect{this, "BestTimeEffect"};
};

} // namespace Velk
