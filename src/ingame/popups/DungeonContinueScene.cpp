/*
 * Lets the player choose between reviving and retiring, and runs the caller's matching callback.
 * StartImpl either loads the dialog and pauses play, or moves on to the retire screen when no
 * revive is possible. Clicks from the view model and scene events end in the same handlers, and
 * FinishImpl lifts the pause.
 */
#include "ingame/popups/DungeonContinueScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "ingame/dungeon/DungeonReviveInfo.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/DropItemGetters.h"
#include "ingame/popups/QuestContinueViewModel.h"
#include "ingame/popups/QuestRetire.h"
#include "ingame/popups/QuestRetireScenes.h"

namespace Velk {

VELK_REGISTER(DungeonContinueSceneParameter) {}

VELK_REGISTER(DungeonContinueScene) {
    VELK_SCENE_EVENT(DungeonContinueScene::Event::Revive, OnRevive);
    VELK_SCENE_EVENT(DungeonContinueScene::Event::Retire, OnRetire);
    VELK_SCENE_EVENT(DungeonContinueScene::Event::Cancel, OnCancel);
}

namespace {

constexpr int LAYOUT_PRIORITY = 50;

} // namespace

// Returns the same object so that calls can be chained; a second call replaces the callback set
// before.
Ptr<DungeonContinueSceneParameter> DungeonContinueSceneParameter::OnRetire(Action<> callback) {
    m_OnRetire = std::move(callback);
    return this;
}

Ptr<DungeonContinueSceneParameter> DungeonContinueSceneParameter::OnRevive(Action<> callback) {
    m_OnRevive = std::move(callback);
    return this;
}

Ptr<QuestRetire> DungeonContinueScene::CreateRetire() {
    // Outside fields and dungeons nothing has been obtained.
    const MapType type = MapManager::IsValid() ? MapManager::I()->GetMapType() : MapType::None;
    if (type == MapType::Field || type == MapType::Dungeon || type == MapType::Shrine)
        return Make<QuestRetire>(QuestDropItem());
    return Make<QuestRetire>(DefaultDropItem());
}

void DungeonContinueScene::StartImpl() {
    const Ptr<Parameter> param = Param();
    const Ptr<DungeonReviveInfo> reviveInfo = param ? param->reviveInfo : nullptr;
    // A missing parameter or missing revive info counts as no revive. Leaving here keeps
    // m_IsGamePause false, so FinishImpl does not resume a pause this scene never made.
    if (!reviveInfo || !reviveInfo->CanRevive()) {
        ImmidiateRetire();
        return;
    }
    const auto viewModel = Make<QuestContinueViewModel>();
    viewModel->Setup(*reviveInfo);
    viewModel->OnClickRetire.Add(this, [this] { OnRetire(); });
    viewModel->OnClickUseReviveTicket.Add(this, [this] { OnRevive(); });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(viewModel);
    m_IsGamePause = true;
    if (GameManager::IsValid())
        GameManager::I()->Pause(true);
}

void DungeonContinueScene::ImmidiateRetire() {
    const Ptr<QuestRetire> retire = CreateRetire();
    const Ptr<Parameter> param = Param();
    // Attached before Change, so the retire object reaches the next screen with the caller's
    // callback already on it. The lambda holds the parameter itself and needs nothing from this
    // scene.
    retire->onRetire.Add(this, [param] {
        if (param)
            param->InvokeRetire();
    });
    Change<QuestRetireScene>(retire);
}

bool DungeonContinueScene::OnRevive(const Value&) {
    // Completion is asked for first, so the caller's revive work begins once this dialog is
    // already on its way out.
    Complete();
    if (const Ptr<Parameter> param = Param())
        param->InvokeRevive();
    return true;
}

bool DungeonContinueScene::OnRetire(const Value&) {
    const auto confirm = Make<QuestRetireConfirmSceneParameter>();
    confirm->Retire = CreateRetire();
    const Ptr<Parameter> param = Param();
    // Nothing completes until the confirmation raises onRetire, so backing out of it runs no
    // callback and leaves the choice open.
    confirm->Retire->onRetire.Add(this, [this, param] {
        Complete();
        if (param)
            param->InvokeRetire();
    });
    Push<QuestRetireConfirmScene>(confirm);
    return true;
}

bool DungeonContinueScene::OnCancel(const Value&) {
    // Neither callback runs here, so the caller is not told of a cancel through the parameter.
    Complete();
    return true;
}

void DungeonContinueScene::FinishImpl() {
    // The exchange reads and clears the flag in one step, so a repeated finish cannot resume
    // twice.
    if (std::exchange(m_IsGamePause, false) && GameManager::IsValid())
        GameManager::I()->Resume();
}

} // namespace Velk
