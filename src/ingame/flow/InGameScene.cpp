#include "ingame/flow/InGameScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"

namespace Velk {

VELK_REGISTER(InGameScene) {}

VELK_REGISTER(UIPlayUnavailable) {
    VELK_METHODS(BackToTitle);
}

std::string InGameScene::GetRequiredEngineSceneName() const {
    return Scenes::InGamePath;
}

void InGameScene::StartImpl() {
    VELK_PENDING("InGameManager::StartInGame");
    OpenUI("New/InGame/PlayUnavailable", false);
    // Play takes the loading display down once its map is up; the stand-in is up at once.
    if (UIManager::IsValid() && UIManager::I()->IsShowLoadingTips())
        UIManager::I()->HideLoading();
}

Routine InGameScene::OnCreateSceneImpl() {
    // The title leaves the screen black, and this root does not fade.
    if (UIManager::IsValid())
        UIManager::I()->Fade()->In();
    co_return;
}

void UIPlayUnavailable::BackToTitle() {
    GameManager::BackToTitle();
}

} // namespace Velk
