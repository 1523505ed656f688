/*
 * Opens a popup layout bound to a view model that breaks down one unit's status; the scene adds no
 * handling of its own.
 */
#include "outgame/units/unitdetail/PartyUnitStatusDetailScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/units/unitdetail/PartyUnitBattlePowerDetailViewModel.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UIPartyUnitEditUnitBattlePowerDetails_New";
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(PartyUnitStatusDetailScene) {}
VELK_REGISTER(PartyUnitStatusDetailSceneParameter) {}

void PartyUnitStatusDetailScene::StartImpl() {
    m_ViewModel = Manage(Make<PartyUnitBattlePowerDetailViewModel>());
    const Ptr<Parameter> param = Param();
    // Without a parameter the view model is still set up, with a null unit, before the layout
    // receives it.
    m_ViewModel->Setup(param ? param->model : nullptr);
    UI()->Load(LAYOUT, /*isABLoad=*/false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

} // namespace Velk
