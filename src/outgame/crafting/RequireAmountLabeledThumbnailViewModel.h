#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct GeneralItemModel;

/// A material of a recipe: its thumbnail, the amount the recipe needs and whether the user holds less.
class RequireAmountLabeledThumbnailViewModel final : public VelkViewModel {
public:
    /// With `isToggleColorShortage` the label is the amount held, coloured by whether it suffices; without it the
    /// thumbnail shows the item with its possession label.
    void Setup(const Ptr<GeneralItemModel>& item, bool isToggleColorShortage);

    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }
    int32_t RequireAmount() const { return m_RequireAmount.Get(); }
    bool IsShortage() const { return m_IsShortage.Get(); }

private:
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<int32_t> m_RequireAmount{this, "RequireAmount"};
    Property<bool> m_IsShortage{this, "IsShortage"};
};

} // namespace Velk
