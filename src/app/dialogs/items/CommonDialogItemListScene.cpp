/*
 * Shows a list of items with a picture and a line of text for each. The list view model turns
 * every item of the parameter into an element view model, and the layout gets the finished list.
 * When the scene finishes, the caller's callback is passed to the scene manager.
 */
#include "app/dialogs/items/CommonDialogItemListScene.h"

#include "data/items/GeneralItemModel.h"
#include "engine/core/format/Format.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"

namespace Velk {

VELK_REGISTER(CommonDialogItemListElementViewModel) {}
VELK_REGISTER(CommonDialogItemListViewModel) {}
VELK_REGISTER(CommonDialogItemListScene) {}

UICommonDialogItemListParam::UICommonDialogItemListParam(std::string title, std::string message,
                                                         std::vector<Ptr<GeneralItemModel>> itemModels,
                                                         Action<> onComplete)
    : title(std::move(title)), message(std::move(message)), itemModels(std::move(itemModels)),
      onComplete(std::move(onComplete)) {}

void CommonDialogItemListElementViewModel::Setup(const Ptr<GeneralItemModel>& item) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(item, /*isPossessionLabel=*/false);
    m_Thumbnail.Set(thumbnail);
    // An item named Potion with a Count of 3 reads "Potion×3"; a Count of 1 is written out too.
    m_Description.Set(Format("{0}×{1}", GeneralItemModelExtensions::GetName(*item), item->Count));
}

void CommonDialogItemListViewModel::Setup(const UICommonDialogItemListParam& param) {
    m_Title.Set(param.title);
    m_Sentence.Set(param.message);
    for (const Ptr<GeneralItemModel>& item : param.itemModels) {
        const auto element = Make<CommonDialogItemListElementViewModel>();
        element->Setup(item);
        m_Items.Add(element);
    }
}

void CommonDialogItemListScene::StartImpl() {
    const auto viewModel = Make<CommonDialogItemListViewModel>();
    viewModel->Setup(*Param());
    LoadLayout("CommonDialogItemList", viewModel);
}

void CommonDialogItemListScene::FinishImpl() {
    if (Param()->onComplete) {
        // Queued rather than called, so the callback runs after the transition and not while this
        // scene is still finishing.
        Manager()->InvokeAfterTransition(Param()->onComplete);
    }
}

} // namespace Velk
