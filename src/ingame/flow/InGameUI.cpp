/*
 * Turns requests about the HUD into events for the in-game scene, and keeps the references through
 * which in-game code reaches the HUD. Hiding, showing and starting a map animation transition
 * share one dispatch helper, so the scene does the screen work. A transition's info object is held
 * both here and in the screen's parameter, which is how the end call reaches the screen.
 */
#include "ingame/flow/InGameUI.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "ingame/challenge/UIDungeonMissionController.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/UIItemGetLogContainer.h"
#include "ingame/hud/UILockOnTarget.h"
#include "ingame/map/MapAnimationTransitionInfo.h"
#include "ingame/map/MapAnimationTransitionScene.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/statuswindows/UIMultiLockonMarker.h"

namespace Velk {

VELK_REGISTER(InGameUI) {}

namespace {

// Without a scene manager the event is dropped, not queued, so callers need no check of their own.
void DispatchScene(InGameScene::Event event, const Value& param = {}) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, param);
}

} // namespace

InGameUI::InGameUI()
    : m_PopupUIController(Make<InGamePopupUIController>()),
      m_DungeonMissionUIController(Make<UIDungeonMissionController>()) {}

Routine InGameUI::Initialize() {
    return {};
}

void InGameUI::Hide() {
    DispatchScene(InGameScene::Event::HideUI);
}

void InGameUI::Show(bool immediately) {
    DispatchScene(immediately ? InGameScene::Event::ShowUIImmediately : InGameScene::Event::ShowUI);
}

void InGameUI::SetItemGetLog(Handle<UIItemGetLogContainer> log) {
    m_ItemGetLog = std::move(log);
}

// The mini-map sits inside its layout and joins the UI manager as it is made; this is the one place that holds it.
Handle<UIMiniMap> InGameUI::MiniMap() const {
    return UIManager::IsValid() ? UIManager::I()->MiniMap : nullptr;
}

bool InGameUI::IsMiniMapEnabled() const {
    const Handle<UIMiniMap> miniMap = MiniMap();
    return miniMap && miniMap->IsEnabled();
}

// The info is stored before the event goes out, so HasMapAnimationTransition is already true while
// the scene handles it.
void InGameUI::StartMapAnimationTransition() {
    m_MapAnimationTransitionInfo = Make<MapAnimationTransitionInfo>();
    const auto parameter = Make<MapAnimationTransitionScene::Parameter>();
    parameter->info = m_MapAnimationTransitionInfo;
    DispatchScene(InGameScene::Event::StartMapAnimationTransition, parameter);
}

void InGameUI::EndMapAnimationTransition() {
    // The member is emptied before the screen is closed, so a call made during the closing, or a
    // second one later, finds nothing to close.
    if (const Ptr<MapAnimationTransitionInfo> info = std::exchange(m_MapAnimationTransitionInfo, nullptr))
        info->CloseTransitionUI();
}

} // namespace Velk
