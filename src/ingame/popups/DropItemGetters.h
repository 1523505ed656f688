#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

/// What the player has obtained so far, for the pause menu and the retire screens.
class IDropItemGetter {
public:
    virtual ~IDropItemGetter() = default;
    virtual std::vector<Ptr<GeneralItemModel>> GetItems() const = 0;
    virtual std::vector<Ptr<UserMountMonsterModel>> GetDropMountMonster() const = 0;
};

/// Nothing: maps that are neither a field nor a dungeon.
class DefaultDropItem final : public Object, public IDropItemGetter {
public:
    std::vector<Ptr<GeneralItemModel>> GetItems() const override { return {}; }
    std::vector<Ptr<UserMountMonsterModel>> GetDropMountMonster() const override { return {}; }
};

/// What the running quest has obtained.
class QuestDropItem final : public Object, public IDropItemGetter {
public:
    std::vector<Ptr<GeneralItemModel>> GetItems() const override;
    std::vector<Ptr<UserMountMonsterModel>> GetDropMountMonster() const override;
};

namespace IDropItemGetterExtension {

/// Merges the getter's items per item, in the order each first appears, with their counts summed; eggs merge
/// whatever their id. The getter's own items are not changed.
std::vector<Ptr<GeneralItemModel>> GetPackedItems(const IDropItemGetter& getter);

} // namespace IDropItemGetterExtension

} // namespace Velk
