/*
 * Fills the small stage panel from a stage record: Setup copies the texts and the recommended
 * element into bound properties, then rebuilds the reward thumbnails.
 */
#include "outgame/quests/list/QuestStageViewModel.h"

#include "data/items/GeneralItemModel.h"
#include "data/quests/QuestModel.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/quests/QuestRewardRecords.h"

namespace Velk {

VELK_REGISTER(QuestStageViewModel) {}

void QuestStageViewModel::Setup(const QuestStageModel& stage) {
    m_Title.Set(std::string(stage.QuestName));
    m_ClearCondition.Set(std::string(stage.ClearCondition));
    m_HasReccomendedElementalType.Set(stage.RecommendedElementalType != ElementalType::None);
    m_ReccomendedElementalType.Set(stage.RecommendedElementalType);
    m_MapName.Set(std::string(stage.MapName));
    // The loops below only append, so without this a second Setup would keep the previous stage's
    // rewards in front.
    m_Rewards.Clear();
    const bool isCleared = stage.State == QuestState::Cleared;
    const auto add = [this](const Ptr<QuestClearRewardModel>& reward, bool isFirstClear, bool isCompleted) {
        // A hidden reward passes even without a ClearReward, since its undefined look needs none;
        // a visible one without it is dropped.
        if (!reward || (!reward->IsHidden && !reward->ClearReward))
            return;
        const auto thumbnail = Make<ThumbnailViewModel>();
        if (reward->IsHidden) {
            thumbnail->SetupUndefined();
        } else {
            // Only a first-clear reward is wrapped in a RewardItem, which carries the completed
            // state of the stage.
            if (isFirstClear)
                thumbnail->Setup(Make<RewardItem>(RewardItem::Type::ClearReward, reward->ClearReward, isCompleted));
            else
                thumbnail->Setup(reward->ClearReward, false);
        }
        m_Rewards.Add(thumbnail);
    };
    for (const Ptr<QuestClearRewardModel>& reward : stage.FirstClearRewards)
        add(reward, true, isCleared);
    for (const Ptr<QuestClearRewardModel>& reward : stage.ClearRewards)
        add(reward, false, false);
}

} // namespace Velk
