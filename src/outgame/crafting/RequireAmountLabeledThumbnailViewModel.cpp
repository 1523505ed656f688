/*
 * Fills one material entry by comparing the amount the user holds with the amount the recipe
 * needs, and builds a new thumbnail on each call.
 */
#include "outgame/crafting/RequireAmountLabeledThumbnailViewModel.h"

#include "data/items/GeneralItemModel.h"
#include "outgame/crafting/SelectableItemRecipeItem.h"

namespace Velk {

VELK_REGISTER(RequireAmountLabeledThumbnailViewModel) {}

void RequireAmountLabeledThumbnailViewModel::Setup(const Ptr<GeneralItemModel>& item, bool isToggleColorShortage) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    // An empty slot leaves the amount and the shortage flag at their earlier values.
    if (!item) {
        thumbnail->SetupUnset();
        m_Thumbnail.Set(thumbnail);
        return;
    }
    const int64_t held = SelectableItemRecipeItem::PossessionOf(*item);
    m_RequireAmount.Set(item->Count);
    m_IsShortage.Set(held < item->Count);
    if (isToggleColorShortage) {
        thumbnail->Setup(item);
        // A negative holding is shown as 0, though the shortage test uses the raw value. Holding 3
        // of 5 shows "3" with the flag false.
        thumbnail->SetAdditonalText(std::to_string(std::max<int64_t>(held, 0)), false, !m_IsShortage.Get());
    } else {
        thumbnail->Setup(item, true);
    }
    m_Thumbnail.Set(thumbnail);
}

} // namespace Velk
