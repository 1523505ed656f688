/*
 * Decides whether a recipe can be paid for and orders recipes by that result, which UpdateCostInfo
 * stores for later readers.
 */
#include "outgame/crafting/SelectableItemRecipeItem.h"

#include "data/items/GeneralItemModel.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"

namespace Velk {

int64_t SelectableItemRecipeItem::PossessionOf(const GeneralItemModel& item) {
    return GeneralItemModelExtensions::Possession(item);
}

// A recipe without sources passes. A negative holding fails even if the needed count is 0.
bool SelectableItemRecipeItem::HasEnoughCostFor(const ItemRecipeModel& recipe) {
    for (const Ptr<GeneralItemModel>& source : recipe.SourceItems) {
        if (!source)
            continue;
        const int64_t held = PossessionOf(*source);
        if (held < 0 || held < source->Count)
            return false;
    }
    return true;
}

void SelectableItemRecipeItem::UpdateCostInfo() const {
    m_HasEnoughCost = Model && HasEnoughCostFor(*Model);
}

bool SelectableItemRecipeItem::AvailableItemCreate() const {
    UpdateCostInfo();
    return m_HasEnoughCost;
}

int32_t SelectableItemRecipeItem::AvailableItemCreateCount() const {
    return AvailableItemCreate() ? 1 : 0;
}

// Craftable recipes come first, then lower ids: craftable 9 precedes uncraftable 2. It compares
// stored results, so update both items before sorting and not during it.
bool SelectableItemRecipeItem::Before(const SelectableItemRecipeItem& left, const SelectableItemRecipeItem& right) {
    if (left.m_HasEnoughCost != right.m_HasEnoughCost)
        return left.m_HasEnoughCost;
    const int64_t leftId = left.Model ? left.Model->ItemRecipeId : 0;
    const int64_t rightId = right.Model ? right.Model->ItemRecipeId : 0;
    return leftId < rightId;
}

} // namespace Velk
