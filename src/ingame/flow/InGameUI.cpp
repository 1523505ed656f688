#include "ingame/flow/InGameUI.h"

#include "app/scenes/AppGameSceneManager.h"
#include "ingame/challenge/UIDungeonMissionController.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/UIItemGetLogContainer.h"
#include "ingame/hud/UILockOnTarget.h"
#include "ingame/map/MapAnimationTransitionInfo.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/popups/InGamePopupUIController.h"

namespace Velk {

VELK_REGISTER(InGameUI) {}

namespace {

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

void InGameUI::SetMiniMap(Handle<UIMiniMap> miniMap) {
    m_MiniMap = std::move(miniMap);
}

bool InGameUI::IsMiniMapEnabled() const {
    return m_MiniMap && m_MiniMap->IsEnabled();
}

void InGameUI::StartMapAnimationTransition() {
    m_MapAnimationTransitionInfo = Make<MapAnimationTransitionInfo>();
    DispatchScene(InGameScene::Event::StartMapAnimationTransition, m_MapAnimationTransitionInfo);
}

void InGameUI::EndMapAnimationTransition() {
    if (const Ptr<MapAnimationTransitionInfo> info = std::exchange(m_MapAnimationTransitionInfo, nullptr))
        info->CloseTransitionUI();
}

} // namespace Velk
