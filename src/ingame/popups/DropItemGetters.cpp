/*
 * Supplies what has been obtained so far and folds item lists into one entry per kind.
 * QuestDropItem stores nothing: each call asks QuestManager, and gives an empty list when there is
 * none. GetPackedItems takes its items through the interface and searches the entries built so far
 * for a match.
 */
#include "ingame/popups/DropItemGetters.h"

#include "data/items/GeneralItemModel.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

VELK_REGISTER(DefaultDropItem) {}
VELK_REGISTER(QuestDropItem) {}

std::vector<Ptr<GeneralItemModel>> QuestDropItem::GetItems() const {
    return QuestManager::IsValid() ? QuestManager::I()->GetCurrentObtainGeneralItemList()
                                   : std::vector<Ptr<GeneralItemModel>>{};
}

std::vector<Ptr<UserMountMonsterModel>> QuestDropItem::GetDropMountMonster() const {
    return QuestManager::IsValid() ? QuestManager::I()->GetCurrentObtainMoumonList()
                                   : std::vector<Ptr<UserMountMonsterModel>>{};
}

namespace {

struct ItemKey {
    GeneralItemType Type{};
    int64_t Id = 0;
    int32_t LimitBreak = 0;

    // Eggs compare by type alone: an egg with id 1 and count 2, then one with id 7 and count 1,
    // become one entry with id 1 and count 3.
    bool Matches(const ItemKey& other) const {
        return Type == other.Type &&
               (Type == GeneralItemType::MountMonsterEgg || (Id == other.Id && LimitBreak == other.LimitBreak));
    }
};

} // namespace

std::vector<Ptr<GeneralItemModel>> IDropItemGetterExtension::GetPackedItems(const IDropItemGetter& getter) {
    std::vector<std::pair<ItemKey, Ptr<GeneralItemModel>>> packed;
    for (const Ptr<GeneralItemModel>& item : getter.GetItems()) {
        if (!item)
            continue;
        const ItemKey key{item->Type, item->Id, item->GetLimitBreakStep()};
        const auto found = std::ranges::find_if(packed, [&key](const auto& entry) { return entry.first.Matches(key); });
        // The first of a kind is cloned, so later counts are added to the copy and not to the
        // getter's item.
        if (found != packed.end())
            found->second->Count += item->Count;
        else
            packed.emplace_back(key, item->Clone().Cast<GeneralItemModel>());
    }
    std::vector<Ptr<GeneralItemModel>> items;
    for (const auto& [key, item] : packed)
        items.push_back(item);
    return items;
}

} // namespace Velk
