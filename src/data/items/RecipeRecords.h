#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// How a weapon or an accessory is crafted.
struct ItemRecipeModel final : Model,
                               IHasNameSortStrategyValue,
                               IHasRarity,
                               IHasIdSortStrategyValue,
                               IHasSortFilterTargetModel {
    int64_t ItemRecipeId = 0;
    WireString Name;
    int32_t RecipeNo = 0;
    Velk::Rarity Rarity{};
    /// The product.
    Ptr<GeneralItemModel> Item;
    /// What is consumed, money included.
    WireArray<Ptr<GeneralItemModel>> SourceItems;

    /// The product's master record, remembered from the first call unless `refreshCache` is set.
    Ptr<WeaponModel> GetWeapon(bool refreshCache = false) const;
    Ptr<AccessoryModel> GetAccessory(bool refreshCache = false) const;
    int32_t MoneyCost() const;

    std::string GetName() const override { return Name; }
    Velk::Rarity GetRarity() const override { return Rarity; }
    SortId GetId() const override { return ItemRecipeId; }
    Ptr<Object> GetModel() const override;

private:
    mutable Ptr<WeaponModel> m_CachedWeaponModel;
    mutable Ptr<AccessoryModel> m_CachedAccessoryModel;
};

/// A recipe that the user has found.
struct UserItemRecipeModel final : Model {
    int64_t ItemRecipeId = 0;
    DateTime ObtainedAt;

    Ptr<ItemRecipeModel> ItemRecipe() const;
};

/// The quests in which an ingredient can be found.
struct ItemRecipeSourceItemQuestSummaryModel final : Model {
    Ptr<GeneralItemModel> SourceItem;
    WireArray<Ptr<ItemRecipeSourceItemQuestModel>> Quests;
};

/// One such quest, with the marks that the list shows on it.
struct ItemRecipeSourceItemQuestModel final : Model {
    Ptr<ModifiedQuestModel> Quest;
    bool IsItemRecipe = false;
    bool HasItemRecipe = false;
};

} // namespace Velk
