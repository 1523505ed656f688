#pragma once

#include "data/RecordsFwd.h"
#include "data/items/ItemEnums.h"

namespace Velk {

class IDropItemGetter;
struct QuestRewardInfo;
struct QuestRetireResponse;

/// Giving up a running quest: what was obtained, what is kept and what is lost, and the retire itself, which stops
/// the quest and goes home.
class QuestRetire final : public Object {
public:
    VELK_MEMBER_ENUM(RetireType, Normal = 0, TimeLimit = 1, DefenseFailure = 2);

    QuestRetire() = default;
    /// The getter's mount monsters, and its items merged per item.
    explicit QuestRetire(const IDropItemGetter& itemGetter);

    const std::vector<Ptr<GeneralItemModel>>& AllObtainItems() const { return m_ObtainItems; }
    const std::vector<Ptr<UserMountMonsterModel>>& AllObtainMountMonsters() const { return m_ObtainMountMonsters; }
    /// Kept on retire: experience, money, mount monsters and eggs; everything else is lost.
    static bool IsKeptOnRetire(GeneralItemType type);
    std::vector<Ptr<GeneralItemModel>> LostItems() const;
    std::vector<Ptr<GeneralItemModel>> RetiredObtainItems() const;

    /// Calls the retire listeners; whether there were any.
    bool InvokeRetire();
    /// The lists become the server's rewards of the retire.
    void Update(const QuestRetireResponse& retireResponse);
    /// The reward list of the result screens: the mount monsters, then the kept items.
    std::vector<Ptr<QuestRewardInfo>> ConvertToQuestResultReward() const;
    /// Stops the quest, clears bullets and enemies, and ends the map with a transition home.
    void Retire();

    Action<> onRetire;
    RetireType retireType = RetireType::Normal;
    bool isRankingQuest = false;

private:
    std::vector<Ptr<GeneralItemModel>> m_ObtainItems;
    std::vector<Ptr<UserMountMonsterModel>> m_ObtainMountMonsters;
};

} // namespace Velk
