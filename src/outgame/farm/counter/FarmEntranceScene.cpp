/*
 * Shows the farm entrance and opens the other farm screens from it. Two models, one for the farm
 * and one for its slots, hold the state: creation fills them from the parameter and hands the
 * models themselves to the view model. Clicks come back through the view model's callbacks and
 * push another scene with the models' current values. Events named by those scenes run the
 * handlers below, which update the models and do not touch the view model directly.
 */
#include "outgame/farm/counter/FarmEntranceScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/farm/UserFarmRecords.h"
#include "data/registry/Database.h"
#include "outgame/farm/buddy/FarmBuddyAssign.h"
#include "outgame/farm/buddy/FarmBuddyAssignScene.h"
#include "outgame/farm/buildings/FarmBuildingManageScene.h"
#include "outgame/farm/counter/FarmInfoScene.h"
#include "outgame/farm/slots/FarmMountMonsterViewModels.h"
#include "outgame/farm/slots/FarmRecommendTrainingMonsterScene.h"
#include "outgame/farm/specialtraining/FarmSpecialTrainingScene.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Home/UIFarmCounterIndividual_New";
constexpr int LAYOUT_PRIORITY = 50;

// The predicate accepts each record, so this is the whole slot table of the registry, and an empty
// list when it has no records.
std::vector<Ptr<UserFarmMountMonsterModel>> AllSlots() {
    return Database::I().UserFarmMountMonsters().FindAll([](const auto&) { return true; });
}

} // namespace

// Binds scene events to handlers. The back click is the one event named by a literal here; the
// others use constants of the scenes that define them.
VELK_REGISTER(FarmEntranceScene) {
    VELK_SCENE_EVENT(FarmBuddyAssignScene::SceneEvent::Assign, OnAssigned);
    VELK_SCENE_EVENT(FarmRecommendTrainingMonsterScene::SceneEvent::Assigned, OnAssigned);
    VELK_SCENE_EVENT(FarmBuildingManageScene::SceneEvent::ChangeBuilding, OnChangeBuilding);
    VELK_SCENE_EVENT(FarmSpecialTrainingScene::SceneEvent::Trained, OnTrained);
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnUpdateNickName);
}
VELK_REGISTER(FarmEntranceSceneParameter) {}

Routine FarmEntranceScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, 0);
    // A scene opened without a parameter leaves both models as they were made, and the click
    // handlers below cope with a missing farm.
    if (const Ptr<Parameter> param = Param()) {
        m_FarmDetail->Update(param->FarmDetail);
        m_MountMonsters->Update(param->MountMonsters);
    }
    m_ViewModel = Manage(Make<FarmMountMonsterAssignViewModel>());
    // The view model receives the models and not their values. No handler calls Setup again, so it
    // depends on these same two objects being kept and updated in place.
    m_ViewModel->Setup(m_FarmDetail, m_MountMonsters);
    m_ViewModel->OnClickInfo = {this, &FarmEntranceScene::OnClickInfo};
    m_ViewModel->OnClickRecommend = {this, &FarmEntranceScene::OnClickRecommend};
    m_ViewModel->OnClickSetMountMonster = {this, &FarmEntranceScene::OnClickSetMountMonster};
    m_ViewModel->OnClickChangeMountMonster = {this, &FarmEntranceScene::OnClickChangeMountMonster};
    m_ViewModel->OnClickFarmBuilding = {this, &FarmEntranceScene::OnClickFarmBuilding};
    m_ViewModel->OnClickSpecialTraining = {this, &FarmEntranceScene::OnClickSpecialTraining};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    // Bound after the models are filled and the callbacks set, so the layout starts from a
    // complete view model.
    layout->SetViewModel(m_ViewModel);
    // Creation does not finish before the layout is loaded. The lambda holds its own copy of the
    // pointer for the whole wait.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

// Builds a fresh parameter from the models and not from Param(), so a scene opened after an
// assignment or a training gets the updated slots and not those this scene was opened with.
Ptr<FarmEntranceScene::Parameter> FarmEntranceScene::CurrentParameter() const {
    const auto param = Make<Parameter>();
    param->FarmDetail = m_FarmDetail->GetValue();
    param->MountMonsters = m_MountMonsters->GetValue();
    return param;
}

void FarmEntranceScene::OnClickInfo() {
    const std::optional<Velk::FarmDetail>& farm = m_FarmDetail->GetValue();
    // Without a farm this pushes a null record, for which the info scene looks up a farm in the
    // registry itself.
    Push<FarmInfoScene>(Value(farm ? farm->UserFarm() : nullptr));
}

void FarmEntranceScene::OnClickRecommend() {
    Push<FarmRecommendTrainingMonsterScene>(Value(CurrentParameter()));
}

// Names the slot by its number, where the change handler below passes the slot's record.
void FarmEntranceScene::OnClickSetMountMonster(int32_t number) {
    // Without a farm there is no slot to open: the entrance shows them all locked.
    if (const std::optional<Velk::FarmDetail>& farm = m_FarmDetail->GetValue())
        Push<FarmBuddyAssignScene>(Value(Make<FarmBuddyAssign>(*farm, number)));
}

// Without a farm the click does nothing, as when setting a monster.
void FarmEntranceScene::OnClickChangeMountMonster(Ptr<UserFarmMountMonsterModel> slot) {
    if (const std::optional<Velk::FarmDetail>& farm = m_FarmDetail->GetValue())
        Push<FarmBuddyAssignScene>(Value(Make<FarmBuddyAssign>(*farm, slot)));
}

void FarmEntranceScene::OnClickFarmBuilding() {
    const auto param = Make<FarmBuildingManageScene::Parameter>();
    // Copied as it is, so the building screen receives an empty optional when there is no farm.
    param->FarmDetail = m_FarmDetail->GetValue();
    Push<FarmBuildingManageScene>(Value(param));
}

void FarmEntranceScene::OnClickSpecialTraining() {
    Push<FarmSpecialTrainingScene>(Value(CurrentParameter()));
}

bool FarmEntranceScene::OnAssigned(const Value& /*dataSet*/) {
    // The answer's records are in the registry already; it holds every slot, the ones not named too.
    m_MountMonsters->Update(AllSlots());
    return true;
}

// Only the farm's detail depends on the buildings, so the slot model is left alone.
bool FarmEntranceScene::OnChangeBuilding() {
    RebuildFarmDetail();
    return true;
}

bool FarmEntranceScene::OnTrained(const Value& slots) {
    using Slots = std::vector<Ptr<UserFarmMountMonsterModel>>;
    // The type is tested before the value is read: a payload that is not a slot list falls back to
    // the whole table and is not misread.
    m_MountMonsters->Update(slots.Is<Slots>() ? slots.As<Slots>() : AllSlots());
    return true;
}

bool FarmEntranceScene::OnClickBack() {
    Escape();
    return true;
}

bool FarmEntranceScene::OnUpdateNickName() {
    // The records are renamed in place: showing the parameter's slots again shows the new names.
    if (const Ptr<Parameter> param = Param())
        m_MountMonsters->Update(param->MountMonsters);
    return false;
}

// Replaces the farm's detail with one made of the same farm record, the buildings as the registry
// has them now and the slots currently shown.
void FarmEntranceScene::RebuildFarmDetail() {
    const std::optional<Velk::FarmDetail>& farm = m_FarmDetail->GetValue();
    if (!farm)
        return;
    // Buildings that are not assigned are left out: of three records with two assigned, two reach
    // the detail.
    const std::vector<Ptr<UserFarmBuildingModel>> buildings =
        Database::I().UserFarmBuildings().FindAll([](const auto& building) { return building->IsAssigned; });
    // The reference farm points into the model, so the new detail must be complete before Update
    // replaces the old one, and farm should not be read after this call.
    m_FarmDetail->Update(Velk::FarmDetail(farm->UserFarm(), buildings, m_MountMonsters->GetValue()));
}

} // namespace Velk
