/*
 * Shows what claimed breeder missions gave as a list of thumbnails, and supplies the picture, name
 * and description for the rank points, which have no item model of their own. The scene loads its
 * layout, fills the view model from its parameter and completes on the close click. The
 * parameter's onComplete runs when the scene starts to be destroyed, not on the click, so a caller
 * can wait on it for the dialog to go.
 */
#include "outgame/breeding/missions/BreederMissionRewardDialogScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "assets/AssetPath.h"
#include "data/items/GeneralItemModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(BreederMissionRewardDialogParam) {}
VELK_REGISTER(BreederMissionRewardDialogViewModel) {}
VELK_REGISTER(BreederMissionRewardDialogScene) {}

namespace {

constexpr const char* POINT_ICON = "point_icon";

} // namespace

void SetupBreederPointThumbnail(ThumbnailViewModel& thumbnail, int32_t point) {
    thumbnail.SetupPointThumbnail(point, AssetPath::BreederMission::NameData(POINT_ICON));
    thumbnail.SetItemDetail(Make<BreederPointItemDetailParameter>());
}

Ptr<ThumbnailViewModel> BreederPointItemDetailParameter::CreateThumbnailViewModel() const {
    const auto thumbnail = Make<ThumbnailViewModel>();
    // This parameter carries no amount, so the detail's thumbnail is set up with 0 points and the
    // same icon as in the reward list.
    thumbnail->SetupPointThumbnail(0, AssetPath::BreederMission::NameData(POINT_ICON));
    return thumbnail;
}

std::string BreederPointItemDetailParameter::Name() const {
    return TextHolder::Get(TextIdItem::BreederMissionPt);
}

std::string BreederPointItemDetailParameter::Description() const {
    return TextHolder::SystemTxt(TextIdSystem::BreederPtDescription);
}

void BreederMissionRewardDialogViewModel::Setup(const std::string& title,
                                                const std::vector<Ptr<GeneralItemModel>>& items, int32_t rankPoint) {
    m_Title.Set(title);
    m_Thumbnail.Clear();
    for (const Ptr<GeneralItemModel>& item : items) {
        // Null items are skipped without leaving a gap: one item, one null and 30 points give two
        // thumbnails, the item and then the points.
        if (!item)
            continue;
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(item, /*isPossessionLabel=*/false);
        m_Thumbnail.Add(thumbnail);
    }
    if (rankPoint > 0) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        SetupBreederPointThumbnail(*thumbnail, rankPoint);
        m_Thumbnail.Add(thumbnail);
    }
}

Routine BreederMissionRewardDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, /*isABLoad=*/false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const auto viewModel = Manage(Make<BreederMissionRewardDialogViewModel>());
    viewModel->Setup(Param()->title, Param()->itemModels, Param()->rankPoint);
    // The close handler is added before the layout gets the view model, so it is in place for the
    // first click.
    viewModel->OnClickClose.Add(this, [this] { Complete(); });
    layout->SetViewModel(viewModel);
}

void BreederMissionRewardDialogScene::OnStartDestroyScene() {
    PopupScene::OnStartDestroyScene();
    Param()->onComplete.Invoke();
}

} // namespace Velk
