/*
 * Forwards a close request to the scene manager as the transition scene's Close event, and does
 * nothing without a manager.
 */
#include "ingame/map/MapAnimationTransitionInfo.h"

#include "app/scenes/AppGameSceneManager.h"
#include "ingame/map/MapAnimationTransitionScene.h"

namespace Velk {

VELK_REGISTER(MapAnimationTransitionInfo) {}

void MapAnimationTransitionInfo::CloseTransitionUI() {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(MapAnimationTransitionScene::Event::Close);
}

} // namespace Velk
