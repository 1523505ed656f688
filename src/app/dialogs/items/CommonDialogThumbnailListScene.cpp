/*
 * Turns each item into a thumbnail without a possession label and shows them under a title, then
 * hands the caller's callback to the scene manager on finishing.
 */
#include "app/dialogs/items/CommonDialogThumbnailListScene.h"

#include "framework/scene/GameSceneManager.h"

namespace Velk {

VELK_REGISTER(CommonDialogThumbnailListViewModel) {}
VELK_REGISTER(CommonDialogThumbnailListScene) {}

void CommonDialogThumbnailListViewModel::Setup(const UICommonDialogThumbnailListParam& param) {
    m_Title.Set(param.title);
    for (const Ptr<GeneralItemModel>& item : param.itemModels) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(item, /*isPossessionLabel=*/false);
        m_Items.Add(thumbnail);
    }
}

void CommonDialogThumbnailListScene::StartImpl() {
    const auto viewModel = Make<CommonDialogThumbnailListViewModel>();
    viewModel->Setup(*Param());
    LoadLayout("New/Farm/Contact/DialogBase_MaterialReturned", viewModel);
}

void CommonDialogThumbnailListScene::FinishImpl() {
    // The callback is optional and empty by default, so it is checked before it is queued to run
    // after the transition.
    if (Param()->onComplete) {
        Manager()->InvokeAfterTransition(Param()->onComplete);
    }
}

} // namespace Velk
