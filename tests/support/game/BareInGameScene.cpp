/*
 * Replaces the in-game root's creation step with a fade in and an empty routine.
 */
#include "support/game/BareInGameScene.h"

#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"

namespace Testing {

VELK_REGISTER(BareInGameScene) {}

Engine::Routine BareInGameScene::OnCreateSceneImpl() {
    Velk::UIManager::I()->Fade()->In();
    return {};
}

} // namespace Testing
