/*
 * Ranks the rewards of a quest result and packs them for display. GetRewardOrder gives a reward
 * its rank, and GetSortPackedRewardItems sorts by it, passes flagged rewards through one by one
 * and merges the plain items behind them. IsFlagged and GetRewardOrder test the same four marks
 * and have to be kept in step.
 */
#include "ingame/quests/QuestRewardRecords.h"

#include "data/items/GeneralItemModel.h"
#include "data/stages/QuestResultRecords.h"
#include "net/endpoints/quests/QuestApis.h"

namespace Velk {
namespace {

// Higher than any order in the table, so unlisted types and rewards without an item sort last.
constexpr int32_t OTHER_ORDER = 100;

struct TypeOrder {
    GeneralItemType type;
    int32_t order;
};

// Rows are found by type, so their position in the table has no effect; only the number ranks
// them.
constexpr TypeOrder TYPE_ORDERS[] = {
    {GeneralItemType::CharacterExp, 12}, {GeneralItemType::Money, 11},           {GeneralItemType::Gold, 10},
    {GeneralItemType::MountMonster, 21}, {GeneralItemType::OptionMonster, 22},   {GeneralItemType::DevilStone, 23},
    {GeneralItemType::Material, 24},     {GeneralItemType::UpgradeMaterial, 25},
};

constexpr int32_t FIRST_CLEAR_ORDER = 1;
constexpr int32_t BOSS_DROP_BONUS_ORDER = 2;
constexpr int32_t BOSS_DROP_ORDER = 3;
constexpr int32_t USER_MOUNT_MONSTER_ORDER = 21;

bool IsFlagged(const QuestRewardInfo& reward) {
    return reward.isFirstClear || reward.isBossDropBonus || reward.isBossDrop || reward.IsUserMountMonster();
}

} // namespace

VELK_REGISTER(QuestOpenParam) {
    VELK_FIELDS(QuestGroupId, QuestId, Difficulty);
}

QuestResultData::QuestResultData(const QuestClearResponse& response)
    : QuestReward(response.QuestReward), QuestResult(response.QuestResult) {}

QuestResultData::QuestResultData(const QuestRetireResponse& response)
    : QuestReward(response.QuestReward), QuestResult(response.QuestResult) {}

std::string RewardItem::CreateAdditionalText() const {
    return Model ? std::to_string(Model->Count) : std::string();
}

int32_t QuestRewardDropItem::GetRewardOrder(const QuestRewardInfo& reward) {
    // The tests run from the strongest mark down: a reward that is both a first clear and a boss
    // drop ranks 1, not 3.
    if (reward.isFirstClear)
        return FIRST_CLEAR_ORDER;
    if (reward.isBossDropBonus)
        return BOSS_DROP_BONUS_ORDER;
    if (reward.isBossDrop)
        return BOSS_DROP_ORDER;
    if (reward.IsUserMountMonster())
        return USER_MOUNT_MONSTER_ORDER;
    if (!reward.item)
        return OTHER_ORDER;
    const auto found = std::ranges::find(TYPE_ORDERS, reward.item->Type, &TypeOrder::type);
    return found != std::end(TYPE_ORDERS) ? found->order : OTHER_ORDER;
}

std::vector<Ptr<QuestRewardInfo>> QuestRewardDropItem::GetSortPackedRewardItems(
    std::vector<Ptr<QuestRewardInfo>>& rewardList) {
    // Nulls must go before the sort, whose projection dereferences each entry. The caller's list
    // loses them too.
    std::erase(rewardList, nullptr);
    std::ranges::stable_sort(rewardList, {},
                             [](const Ptr<QuestRewardInfo>& reward) { return GetRewardOrder(*reward); });
    std::vector<Ptr<QuestRewardInfo>> result;
    m_DropItemList.clear();
    for (const auto& reward : rewardList) {
        // Flagged rewards keep their own entry and are not merged, even when they hold equal
        // items. A reward with neither a flag nor an item is dropped.
        if (IsFlagged(*reward))
            result.push_back(reward);
        else if (reward->item)
            m_DropItemList.push_back(reward->item);
    }
    std::vector<Ptr<GeneralItemModel>> merged;
    for (const auto& item : m_DropItemList) {
        const auto same = std::ranges::find_if(merged, [&](const Ptr<GeneralItemModel>& kept) {
            return kept->Type == item->Type && kept->Id == item->Id && kept->IsEqualParam(item);
        });
        // Counts are summed on a clone, so the item in the caller's list keeps its own count. Two
        // equal items of 3 and 5 become one entry of 8, at the place of the first.
        if (same != merged.end())
            (*same)->Count += item->Count;
        else
            merged.push_back(item->Clone<GeneralItemModel>());
    }
    for (const auto& item : merged) {
        const auto info = Make<QuestRewardInfo>();
        info->item = item;
        result.push_back(info);
    }
    // The member served only as a work list, so GetDropItems returns an empty list after this
    // call.
    m_DropItemList.clear();
    return result;
}

} // namespace Velk
