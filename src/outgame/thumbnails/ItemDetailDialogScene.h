#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "outgame/thumbnails/ItemDetailParameter.h"

namespace Velk {

class ThumbnailViewModel;

/// The item detail dialog's view: the item's thumbnail, name and description.
class ItemDetailViewModel final : public VelkViewModel {
public:
    void Setup(const ItemDetailParameter& detail);

private:
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_Description{this, "Description"};
};

/// What an item is: its picture, name and description, over the screen whose thumbnail asked for it.
class ItemDetailDialogScene : public PopupScene<ItemDetailParameter> {
public:
    static constexpr const char* LAYOUT = "New/OutGameCommon/DialogBase_W920_H494_ItemDetail";
    static constexpr int LAYOUT_PRIORITY = 50;

private:
    VELK_REFLECT(ItemDetailDialogScene);
    void StartImpl() override;
};

} // namespace Velk
