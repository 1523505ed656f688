#pragma once

#include "app/widgets/scrolling/UIScrollViewContent.h"

namespace Velk {

struct GeneralItemModel;
struct MountMonsterQuestResultDataSetModel;
struct QuestModel;
struct QuestNewPopEnemyModel;
struct QuestRewardInfo;
struct RankingQuestClearResultModel;
struct UserCurrentQuestModel;

/// The timing of the reward row, set in the reward layout.
class QuestResultRewardSetting final : public Component {
public:
    float RewardShowInterval() const { return m_RewardShowInterval; }
    float CoinAnimStartTimeFromLastItemIn() const { return m_CoinAnimStartTimeFromLastItemIn; }
    float CoinAnimDuration() const { return m_CoinAnimDuration; }
    float ExpAnimStartTimeFromCoinStarted() const { return m_ExpAnimStartTimeFromCoinStarted; }
    float ExpAnimDuration() const { return m_ExpAnimDuration; }
    /// Seconds of one page's scroll; 0 without a mover.
    float ScrollMoveDuration() const;
    /// Thumbnails on one page; 0 without a mover.
    int ScrollShowElmCount() const;

    float m_RewardShowInterval = 0.2f;
    float m_CoinAnimStartTimeFromLastItemIn = 0.2f;
    float m_CoinAnimDuration = 1;
    float m_ExpAnimStartTimeFromCoinStarted = 0.1f;
    float m_ExpAnimDuration = 1;
    Handle<UIScrollViewContentMover> m_ScrollMover;

private:
    VELK_REFLECT(QuestResultRewardSetting);
};

/// What the reward screen shows of a finished quest. The lists and records are the result parameter's own.
class QuestResultReward final : public Object {
public:
    /// The same entries as the parameter's; the item panel sorts this list for display.
    std::vector<Ptr<QuestRewardInfo>> rewardList;
    Ptr<MountMonsterQuestResultDataSetModel> mountMonsterResult;
    Ptr<QuestModel> retryableQuest;
    Ptr<QuestModel> nextQuest;
    bool hasEpilogue = false;
    Ptr<QuestNewPopEnemyModel> newPopEnemy;
    Ptr<GeneralItemModel> completeReward;
    Ptr<UserCurrentQuestModel> userCurrentQuest;
    bool isDepartureQuest = false;
    bool isRankingQuest = false;
    int32_t rankingQuestClearTime = 0;
    Ptr<RankingQuestClearResultModel> rankingQuestClearResult;
    Ptr<GeneralItemModel> rankingQuestReward;
    Handle<QuestResultRewardSetting> setting;
};

} // namespace Velk
