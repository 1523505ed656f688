/*
 * Runs the popup that swaps another unit into the leader's place. The scene opens its layout,
 * wires the view model's two events to itself and then waits until the layout has loaded. A
 * selection goes from the view model to the scene, which exchanges the units on the shared edit
 * model. Closing the window, Escape and the layout's back event meet in BackToTop, which completes
 * the scene and tells the edit scene.
 */
#include "outgame/party/leader/PartyChangeLeaderScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/UIPartyChangeLeader";
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(PartyChangeLeaderScene) {
    VELK_SCENE_EVENT(UIScene<>::UI_WINDOW_CLOSE, OnWindowClose);
}
VELK_REGISTER(PartyChangeLeaderSceneParameter) {}

void PartyChangeLeaderViewModel::Setup(const Ptr<PartyEditModel>& model) {
    // The model must be stored first, since CanSelect reads it; without a model both units stay
    // unselectable.
    m_Model = model;
    m_SubUnit1Activate.Set(CanSelect(2));
    m_SubUnit2Activate.Set(CanSelect(3));
}

bool PartyChangeLeaderViewModel::CanSelect(int32_t unitNo) const {
    const Ptr<PartyEditUnitModel> unit = m_Model ? m_Model->GetUnit(unitNo) : nullptr;
    return unit && unit->Unit() && unit->Unit()->IsExistUserChara();
}

Routine PartyChangeLeaderScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->LoadAndOpen(LAYOUT, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<PartyChangeLeaderViewModel>());
    m_ViewModel->onSelectedUnit.Add(this, &PartyChangeLeaderScene::OnSelectedUnit);
    m_ViewModel->onBackToTop.Add(this, &PartyChangeLeaderScene::BackToTop);
    const Ptr<Parameter> param = Param();
    m_ViewModel->Setup(param ? param->model : nullptr);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void PartyChangeLeaderScene::OnSelectedUnit(int32_t unitNo) {
    const Ptr<Parameter> param = Param();
    if (unitNo != LEADER_UNIT_NO && param && param->model)
        param->model->ExchangeUnits(LEADER_UNIT_NO, unitNo);
}

void PartyChangeLeaderScene::BackToTop() {
    // The flag is set by the first call, so a second close request neither completes the scene nor
    // dispatches the event again.
    if (std::exchange(m_IsClosing, true))
        return;
    Complete();
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(PartyEditScene::Event::ComeBackFromChangeLeader, Value(Action<>()));
}

bool PartyChangeLeaderScene::Escape() {
    const auto scenes = AppGameSceneManager::I();
    // Returning false leaves the popup open when another scene is the active one.
    if (!scenes || !scenes->IsActiveScene(*this))
        return false;
    BackToTop();
    return true;
}

bool PartyChangeLeaderScene::OnWindowClose() {
    BackToTop();
    return true;
}

} // namespace Velk
