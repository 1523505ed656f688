#include "app/boot/BootScene.h"

#include "app/scenes/AppGameSceneManager.h"

namespace Velk {

VELK_REGISTER(BootScene) {}

std::string BootScene::GetRequiredEngineSceneName() const {
    return Scenes::BootPath;
}

} // namespace Velk
