/*
 * Copies one quest's record into bindable properties and keeps its rank text current through a
 * subscription. Setup fills the fixed values first and then hooks UpdateRank to the shared rank
 * model, so later rank changes reach the properties without another Setup.
 */
#include "outgame/quests/ranking/RankingQuestViewModel.h"

#include "data/quests/RankingQuestRecords.h"
#include "ingame/hud/UIRankingQuestTimer.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

void RankingQuestViewModel::Setup(const Ptr<RankingQuestGroupModel>& group, const Ptr<RankingQuestModel>& quest,
                                  const Ptr<SimpleModel<int32_t>>& rank) {
    // A null quest leaves the properties as they were and makes no rank subscription.
    if (!quest)
        return;
    m_Difficulty.Set(quest->Difficulty);
    m_IsUnlimitedQuest.Set(group && group->IsUnlimitedExpireMission());
    if (const Ptr<GeneralItemModel>& reward = quest->TargetTimeClearReward) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(
            Make<RewardItem>(RewardItem::Type::ClearReward, reward, quest->IsTargetTimeClearRewardReceived));
        m_Reward.Set(thumbnail);
    }
    m_TargetTime.Set(UIRankingQuestTimer::GetRankingTimeText(quest->TargetTime));
    m_HasBestTime.Set(quest->BestTime > 0);
    m_BestTime.Set(UIRankingQuestTimer::GetRankingTimeText(quest->BestTime));
    m_ClearCondition.Set(std::string(quest->ClearCondition));
    m_Regulation.Set(std::string(quest->RegulationDescription));
    // Must come before the subscription: UpdateRank drops a rank while this flag is false.
    m_IsRanking.Set(quest->IsRankingTarget);
    if (rank)
        rank->Subscribe({this, [this](int32_t value) { UpdateRank(value); }});
    // Without a reward to win, any recorded time, 0 too, is a clear.
    m_IsClear.Set(quest->TargetTimeClearReward ? quest->IsTargetTimeClearRewardReceived : quest->BestTime >= 0);
}

void RankingQuestViewModel::UpdateRank(int32_t rank) {
    if (!m_IsRanking.Get())
        return;
    m_CurrentRank.Set(Format(TextHolder::StatusTxt(TextIdStatus::Ranking), rank));
    // Rank 0 stands for no attempt; its text is still formatted, so this flag tells the two cases
    // apart.
    m_IsChallenged.Set(rank != 0);
}

} // namespace Velk
