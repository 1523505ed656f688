#include "ingame/flow/InGameScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapTransitionInfo.h"

namespace Velk {

VELK_REGISTER(InGameScene) {}

VELK_REGISTER(UIPlayUnavailable) {
    VELK_METHODS(BackToTitle);
}

std::string InGameScene::GetRequiredEngineSceneName() const {
    return Scenes::InGamePath;
}

void InGameScene::StartImpl() {
    OpenUI("New/InGame/PlayUnavailable", false);
    // Play takes the loading display down once its map is up; the stand-in is up at once.
    if (UIManager::IsValid() && UIManager::I()->IsShowLoadingTips())
        UIManager::I()->HideLoading();
}

Routine InGameScene::OnCreateSceneImpl() {
    // The title leaves the screen black, and this root does not fade.
    if (UIManager::IsValid())
        UIManager::I()->Fade()->In();
    const Ptr<MapTransitionInfo> transitionInfo =
        Param().Is<Ptr<MapTransitionInfo>>() ? Param().As<Ptr<MapTransitionInfo>>() : nullptr;
    co_await InGameManager::I()->Initialize(transitionInfo);
}

void UIPlayUnavailable::BackToTitle() {
    GameManager::BackToTitle();
}

} // namespace Velk
