#include "ingame/popups/DungeonContinueScene.h"

namespace Velk {

VELK_REGISTER(DungeonContinueScene) {}

void DungeonContinueScene::OnCompleteCreateScene() {
    VELK_PENDING("DungeonContinueScene");
    Complete();
}

} // namespace Velk
