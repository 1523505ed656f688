/*
 * Shows the farm's building positions as a list and opens the upgrade or change scene for the one
 * tapped. The positions are read from the database, sorted by number and kept in m_Positions, to
 * which the view model binds. Results of the pushed scenes arrive in OnUpgraded and OnAssigned,
 * which update that provider so that the list shows them, and set m_IsChanged, which decides how
 * Escape closes the scene. The town's root objects are switched off as the scene is created and on
 * again once it has been destroyed.
 */
#include "outgame/farm/buildings/FarmBuildingManageScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/farm/UserFarmRecords.h"
#include "data/registry/Database.h"
#include "engine/scene/Scene.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapUtilities.h"
#include "outgame/farm/buildings/FarmBuildingAssignScene.h"
#include "outgame/farm/buildings/FarmBuildingUpgradeScene.h"
#include "outgame/farm/buildings/FarmBuildingViewModels.h"
#include "outgame/farm/counter/FarmInfoScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

#include <cstdio>

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = -1;

/// The engine scene of the town that the farm stands in, named by its map id.
Handle<Scene> MapScene() {
    if (!MapManager::IsValid())
        return {};
    char name[24];
    // The scene name is the map id padded with zeros to 11 digits: id 1234 gives "00000001234". A
    // longer id is not cut, and the 24 characters hold even the 20 digits of the largest 64-bit
    // value with its terminator.
    std::snprintf(name, sizeof name, "%011llu", static_cast<unsigned long long>(MapManager::I()->MapId()));
    return Scene::Find(name);
}

} // namespace

VELK_REGISTER(FarmBuildingManageScene) {
    VELK_SCENE_EVENT(FarmBuildingUpgradeScene::SceneEvent::Upgrade, OnUpgraded);
    VELK_SCENE_EVENT(FarmBuildingAssignScene::SceneEvent::Assigned, OnAssigned);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_TITLE_INFO, OnClickTitleInfo);
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}
VELK_REGISTER(FarmBuildingManageSceneParameter) {}

std::string FarmBuildingManageScene::Title() const {
    return TextHolder::CommonTxt(TextIdCommon::TrainingTools);
}

Routine FarmBuildingManageScene::OnCreateSceneImpl() {
    std::vector<Ptr<UserFarmBuildingPositionModel>> positions =
        Database::I().UserFarmBuildingPositions().FindAll([](const auto&) { return true; });
    // The view model pairs elements with positions by index, so this order by No is the order on
    // screen.
    std::ranges::stable_sort(positions, {}, [](const auto& position) { return position->No; });
    // The provider must hold its positions before the view model's Setup, which makes as many
    // elements as it finds at that moment.
    m_Positions->Update(std::move(positions));
    m_ViewModel = Manage(Make<FarmBuildingManageViewModel>());
    m_ViewModel->Setup(m_Positions);
    m_ViewModel->OnClickUpgradeBuilding = {this, &FarmBuildingManageScene::OnClickUpgrade};
    m_ViewModel->OnClickChangeBuilding = {this, &FarmBuildingManageScene::OnClickChange};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    SetMapActive(false);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void FarmBuildingManageScene::OnCompleteDestroyScene() {
    // Undoes the hiding done in OnCreateSceneImpl; without it the town would stay switched off
    // after leaving.
    SetMapActive(true);
}

void FarmBuildingManageScene::SetMapActive(bool active) {
    const Handle<Scene> scene = MapScene();
    if (!scene)
        return;
    // All roots are switched first and the light is turned back on afterwards; in the other order
    // this call would switch it off again.
    MapSceneUtility::SetActiveRootObjects(scene, active);
    if (active)
        return;
    // The town stays lit for the building previews.
    for (const Handle<SceneObject>& root : scene->Roots())
        if (root && root->Name() == "Light")
            root->SetActive(true);
}

void FarmBuildingManageScene::OnClickUpgrade(Ptr<UserFarmBuildingModel> building) {
    if (building)
        Push<FarmBuildingUpgradeScene>(Value(building));
}

void FarmBuildingManageScene::OnClickChange(Ptr<UserFarmBuildingModel> building) {
    if (!building)
        return;
    const Ptr<Parameter> param = Param();
    // The position list is passed as it stands now, with earlier assignments included, since the
    // new scene uses it to decide which buildings are placed.
    Push<FarmBuildingAssignScene>(Value(Make<FarmBuildingAssignScene::Parameter>(
        param ? param->FarmDetail : std::nullopt,
        Database::I().UserFarmBuildings().FindAll([](const auto&) { return true; }), m_Positions->GetValue(),
        building)));
}

bool FarmBuildingManageScene::OnAssigned(const Value& position) {
    // A value of another type, or a null record, leaves both the positions and m_IsChanged as they
    // are.
    const Ptr<UserFarmBuildingPositionModel> assigned =
        position.Is<Ptr<UserFarmBuildingPositionModel>>() ? position.As<Ptr<UserFarmBuildingPositionModel>>() : nullptr;
    if (!assigned)
        return true;
    // Works on a copy and publishes it through Update, so the bound view model hears of the
    // change. The new record replaces the one with the same No, which keeps the sorted order
    // intact.
    std::vector<Ptr<UserFarmBuildingPositionModel>> positions = m_Positions->GetValue();
    for (Ptr<UserFarmBuildingPositionModel>& each : positions)
        if (each && each->No == assigned->No)
            each = assigned;
    m_Positions->Update(std::move(positions));
    m_IsChanged = true;
    return true;
}

bool FarmBuildingManageScene::OnUpgraded(const Value& /*building*/) {
    // The record was raised in place: showing the positions again shows its new level.
    m_Positions->Update();
    m_IsChanged = true;
    return true;
}

bool FarmBuildingManageScene::OnClickTitleInfo() {
    const Ptr<Parameter> param = Param();
    Push<FarmInfoScene>(Value(param && param->FarmDetail ? param->FarmDetail->UserFarm() : nullptr));
    return true;
}

bool FarmBuildingManageScene::OnClickBack() {
    Escape();
    return true;
}

// OnClickBack leaves through here. After a change the scene completes with ChangeBuilding,
// otherwise the base class closes it; an inactive scene refuses with false.
bool FarmBuildingManageScene::Escape() {
    if (!IsActive())
        return false;
    if (!m_IsChanged)
        return UIScene::Escape();
    Complete(Value(SceneEvent::ChangeBuilding));
    return true;
}

} // namespace Velk
