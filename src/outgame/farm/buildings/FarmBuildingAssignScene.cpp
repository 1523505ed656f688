/*
 * Lets the player choose an owned building for one farm position and asks the server to place it
 * there. The parameter object finds the current building's position while it is constructed.
 * OnCreateSceneImpl marks each owned building as placed or free and gives the list to the view
 * model, whose OK action comes back to OnSubmit. OnSubmit closes the scene when there is nothing
 * to change and otherwise starts SendAssign, which completes the scene with the new position
 * record on success. m_IsSending keeps a second submit out while a request runs.
 */
#include "outgame/farm/buildings/FarmBuildingAssignScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/farm/UserFarmRecords.h"
#include "net/endpoints/farm/FarmApis.h"
#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/farm/buildings/FarmBuildingViewModels.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = -2;

// Compares by id and not by pointer, so two record objects for one building still match; a null on
// either side matches nothing.
bool SameBuilding(const Ptr<UserFarmBuildingPositionModel>& position, const Ptr<UserFarmBuildingModel>& building) {
    return position && building && position->UserFarmBuildingId == building->UserFarmBuildingId;
}

} // namespace

VELK_REGISTER(FarmBuildingAssignScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}
VELK_REGISTER(FarmBuildingAssignSceneParameter) {}

FarmBuildingAssignSceneParameter::FarmBuildingAssignSceneParameter(
    std::optional<Velk::FarmDetail> farmDetail, std::vector<Ptr<UserFarmBuildingModel>> ownedBuildings,
    std::vector<Ptr<UserFarmBuildingPositionModel>> buildingPositions, Ptr<UserFarmBuildingModel> currentBuilding)
    : FarmDetail(std::move(farmDetail)), OwnedBuildings(std::move(ownedBuildings)),
      BuildingPositions(std::move(buildingPositions)), CurrentBuilding(std::move(currentBuilding)) {
    // Reads the members, because the constructor's arguments have already been moved from at this
    // point.
    for (const Ptr<UserFarmBuildingPositionModel>& position : BuildingPositions)
        if (SameBuilding(position, CurrentBuilding)) {
            CurrentBuildingPosition = position;
            break;
        }
}

std::string FarmBuildingAssignScene::Title() const {
    return TextHolder::CommonTxt(TextIdCommon::TrainingTools);
}

Routine FarmBuildingAssignScene::OnCreateSceneImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    const Ptr<Parameter> param = Param();
    std::vector<Ptr<FarmAssignBuilding>> buildings;
    if (param)
        for (const Ptr<UserFarmBuildingModel>& owned : param->OwnedBuildings) {
            if (!owned)
                continue;
            // Whether a building is placed comes from the positions handed in, the same test that
            // OnSubmit repeats for the chosen one.
            const bool placed = std::ranges::any_of(
                param->BuildingPositions, [&owned](const auto& position) { return SameBuilding(position, owned); });
            buildings.push_back(Make<FarmAssignBuilding>(owned, placed));
        }
    m_ViewModel = Manage(Make<FarmChangeBuildingViewModel>());
    m_ViewModel->Setup(buildings, param ? param->CurrentBuilding : nullptr);
    m_ViewModel->OnClickOk = {this, &FarmBuildingAssignScene::OnSubmit};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // The lambda holds its own copy of the layout pointer, which keeps the instance alive while
    // the routine is suspended.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void FarmBuildingAssignScene::OnSubmit(Ptr<UserFarmBuildingModel> building) {
    const Ptr<Parameter> param = Param();
    if (!building || !param || m_IsSending)
        return;
    const bool placed = std::ranges::any_of(
        param->BuildingPositions, [&building](const auto& position) { return SameBuilding(position, building); });
    // The building that stands here, or one that stands elsewhere, changes nothing.
    if (placed || !param->CurrentBuildingPosition) {
        Escape();
        return;
    }
    StartRoutine(SendAssign(std::move(building)));
}

Routine FarmBuildingAssignScene::SendAssign(Ptr<UserFarmBuildingModel> building) {
    m_IsSending = true;
    const auto api = Make<FarmBuildingAssignApi>();
    api->Param->UserFarmBuildingId = building->UserFarmBuildingId;
    // OnSubmit has already turned away a missing parameter or position, so neither is tested again
    // here.
    api->Param->No = Param()->CurrentBuildingPosition->No;
    const auto answer = Request(api);
    co_await answer;
    // Cleared before the outcome is looked at, so that the player can submit again after a
    // refusal.
    m_IsSending = false;
    // A refusal is the error dialog's to tell; the screen stays.
    if (answer->Failed() || !answer->GetValue())
        co_return;
    Complete(Value(SceneEvent::Assigned), Value(answer->GetValue()->UserFarmBuildingPosition));
}

bool FarmBuildingAssignScene::OnClickBack() {
    Escape();
    return true;
}

} // namespace Velk
