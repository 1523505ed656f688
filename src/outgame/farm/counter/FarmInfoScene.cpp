/*
 * Shows the popup of the farm's info: the scene picks a farm record, builds a detail from it and
 * the assigned buildings, and the view model takes the picture and the experience part from that.
 */
#include "outgame/farm/counter/FarmInfoScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/farm/UserFarmRecords.h"
#include "data/registry/Database.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/farm/FarmExpViewModel.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Farm/Contact/DialogBase_W1204_H640_FarmInfo";
constexpr int LAYOUT_PRIORITY = 50;
constexpr int32_t INFO_IMAGE = 1;

} // namespace

VELK_REGISTER(FarmInfoViewModel) {}
VELK_REGISTER(FarmInfoScene) {}

FarmInfoViewModel::FarmInfoViewModel() {
    // Made once here, because Setup calls into it without a null check.
    m_Exp.Set(Make<FarmExpViewModel>());
}

void FarmInfoViewModel::Setup(const FarmDetail& detail) {
    m_InfoImageAssetPath.Set(AssetPath::FarmInfoImage::NameData(INFO_IMAGE));
    m_Exp.Get()->Setup(detail.Exp());
}

Routine FarmInfoScene::OnCreateSceneImpl() {
    Ptr<UserFarmModel> farm = Param();
    // The predicate accepts the first record it meets, so this is simply the first farm found.
    if (!farm)
        farm = Database::I().UserFarms().Find([](const auto&) { return true; });
    const std::vector<Ptr<UserFarmBuildingModel>> buildings =
        Database::I().UserFarmBuildings().FindAll([](const auto& building) { return building->IsAssigned; });
    m_ViewModel = Manage(Make<FarmInfoViewModel>());
    // The slot list is left empty; Setup reads only Exp() from this detail, which is gone after
    // the call.
    m_ViewModel->Setup(FarmDetail(farm, buildings, {}));
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

} // namespace Velk
