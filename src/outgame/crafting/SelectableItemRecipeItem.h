#pragma once

#include "data/items/RecipeRecords.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"
#include "outgame/thumbnails/SelectableItem.h"

namespace Velk {

/// A listed recipe, selectable, that knows whether the user holds all it consumes. The sort and the filter named
/// "AvailableItemCreate" ask it, and each answer looks at the user's holdings anew.
class SelectableItemRecipeItem final : public SelectableItem<ItemRecipeModel>,
                                       public IHasAvailableItemCreateFlag,
                                       public IHasAvailableItemCreateSortStrategyValue {
public:
    /// Sort priority of a recipe that can be made now, and of one that cannot.
    static constexpr int32_t CRAFTABLE_PRIORITY = 8;
    static constexpr int32_t UNCRAFTABLE_PRIORITY = 0;

    using SelectableItem::SelectableItem;

    /// Whether every entry of the recipe, money included, is held at least at its count. An entry of a kind whose
    /// holding is not counted makes the recipe uncraftable.
    static bool HasEnoughCostFor(const ItemRecipeModel& recipe);
    /// How much of an item the user holds: active equipment of the current user by master id, currencies and
    /// stacks; -1 for a kind that is not counted.
    static int64_t PossessionOf(const GeneralItemModel& item);

    void UpdateCostInfo() const;
    bool HasEnoughCost() const { return m_HasEnoughCost; }

    bool AvailableItemCreate() const override;
    int32_t AvailableItemCreateCount() const override;
    int32_t SortPriority() const { return m_HasEnoughCost ? CRAFTABLE_PRIORITY : UNCRAFTABLE_PRIORITY; }
    /// Craftable recipes first, then by ascending recipe id; never equal for two recipes.
    static bool Before(const SelectableItemRecipeItem& left, const SelectableItemRecipeItem& right);

private:
    mutable bool m_HasEnoughCost = false;
};

} // namespace Velk
