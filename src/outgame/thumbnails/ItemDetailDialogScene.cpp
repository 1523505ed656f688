/*
 * On start, the scene copies the thumbnail, name and description from its parameter into a view
 * model and hands that to the layout it loads.
 */
#include "outgame/thumbnails/ItemDetailDialogScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(ItemDetailViewModel) {}
VELK_REGISTER(ItemDetailDialogScene) {}

void ItemDetailViewModel::Setup(const ItemDetailParameter& detail) {
    m_Thumbnail.Set(detail.CreateThumbnailViewModel());
    m_Name.Set(detail.Name());
    m_Description.Set(detail.Description());
}

void ItemDetailDialogScene::StartImpl() {
    const auto viewModel = Make<ItemDetailViewModel>();
    // Without a parameter the layout still loads, with a view model that was never filled.
    if (const Ptr<ItemDetailParameter> detail = Param())
        viewModel->Setup(*detail);
    UI()->Load(LAYOUT, LAYOUT_PRIORITY)->SetViewModel(viewModel);
}

} // namespace Velk
