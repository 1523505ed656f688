/*
 * Registers the recipe records and resolves a recipe's product to its weapon or accessory record,
 * keeping the result in a mutable cache so that const getters can fill it. Item must be non-null,
 * since its type is read first.
 */
#include "data/items/RecipeRecords.h"

#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/QuestModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(ItemRecipeModel, ItemRecipeId, Name, RecipeNo, Rarity, Item, SourceItems).Key("ItemRecipeId");
VELK_RECORD(UserItemRecipeModel, ItemRecipeId, ObtainedAt);
VELK_RECORD(ItemRecipeSourceItemQuestSummaryModel, SourceItem, Quests);
VELK_RECORD(ItemRecipeSourceItemQuestModel, Quest, IsItemRecipe, HasItemRecipe);

// The type check precedes the cache, so other products give null even with refreshCache. A null
// lookup isn't remembered and is tried again next time.
Ptr<WeaponModel> ItemRecipeModel::GetWeapon(bool refreshCache) const {
    if (Item->Type != GeneralItemType::Weapon) {
        return nullptr;
    }
    if (refreshCache || !m_CachedWeaponModel) {
        m_CachedWeaponModel = Item->GetWeapon();
    }
    return m_CachedWeaponModel;
}

Ptr<AccessoryModel> ItemRecipeModel::GetAccessory(bool refreshCache) const {
    if (Item->Type != GeneralItemType::Accessory) {
        return nullptr;
    }
    if (refreshCache || !m_CachedAccessoryModel) {
        m_CachedAccessoryModel = Item->GetAccessory();
    }
    return m_CachedAccessoryModel;
}

int32_t ItemRecipeModel::MoneyCost() const {
    return MoneyIn(SourceItems);
}

// Any non-weapon goes to GetAccessory, which returns null unless it is an accessory. The casts
// give both branches one common type.
Ptr<Object> ItemRecipeModel::GetModel() const {
    return Item->Type == GeneralItemType::Weapon ? Ptr<Model>(GetWeapon()) : Ptr<Model>(GetAccessory());
}

Ptr<ItemRecipeModel> UserItemRecipeModel::ItemRecipe() const {
    return Database::I().ItemRecipes().FindByKey(ItemRecipeId);
}

} // namespace Velk
