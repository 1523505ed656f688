#pragma once

#include "data/RecordsFwd.h"
#include "data/quests/QuestEnums.h"

// What a quest's clear or retire answer hands to the result, reward and quest screens, and the order of rewards.

namespace Velk {

struct QuestClearResponse;
struct QuestRetireResponse;
struct QuestRewardInfo;

/// The reward and result of the last clear or retire answer.
class QuestResultData final : public Object {
public:
    explicit QuestResultData(const QuestClearResponse& response);
    explicit QuestResultData(const QuestRetireResponse& response);

    Ptr<QuestRewardModel> QuestReward;
    Ptr<QuestResultModel> QuestResult;
};

/// One reward of a quest's reward list on the quest screens.
class RewardItem final : public Object {
public:
    enum class Type {
        ClearReward = 0,
        BossCompleteReward = 1
    };

    RewardItem(Type rewardType, Ptr<GeneralItemModel> model, bool completed)
        : RewardType(rewardType), Model(std::move(model)), Completed(completed) {}

    bool IsFirstClearReward() const { return RewardType == Type::ClearReward; }
    bool IsBossCompleteReward() const { return RewardType == Type::BossCompleteReward; }
    /// The item's count, as the reward's extra text.
    std::string CreateAdditionalText() const;

    const Type RewardType;
    const Ptr<GeneralItemModel> Model;
    const bool Completed;
};

/// An item that a quest's detail popup lists as obtainable.
class QuestObtainGeneralItemInfo final : public Object {
public:
    QuestObtainGeneralItemInfo(Ptr<GeneralItemModel> model, bool isOnce, bool isCompleted)
        : Model(std::move(model)), IsOnce(isOnce), IsCompleted(isCompleted) {}

    const Ptr<GeneralItemModel> Model;
    const bool IsOnce;
    const bool IsCompleted;
};

/// Which quest a quest screen opens with.
struct QuestOpenParam {
    int32_t QuestGroupId = 0;
    int32_t QuestId = 0;
    QuestDifficulty Difficulty = QuestDifficulty::Easy;
};

/// The ordering and packing of a result's rewards.
class QuestRewardDropItem final : public Object {
public:
    /// Smaller first: first-clear 1, boss drop bonus 2, boss drop 3, then by the item's type.
    static int32_t GetRewardOrder(const QuestRewardInfo& reward);
    /// Sorts the list in place, keeps flagged rewards and mount monsters in order, and appends the other items merged
    /// by item with their counts summed. Equal orders keep their list order.
    std::vector<Ptr<QuestRewardInfo>> GetSortPackedRewardItems(std::vector<Ptr<QuestRewardInfo>>& rewardList);

    /// As a drop-item getter: its drop list, and no mount monsters.
    const std::vector<Ptr<GeneralItemModel>>& GetDropItems() const { return m_DropItemList; }

private:
    std::vector<Ptr<GeneralItemModel>> m_DropItemList;
};

} // namespace Velk
