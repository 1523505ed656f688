#include "ingame/popups/InGameTutorialDialogScene.h"

namespace Velk {

VELK_REGISTER(InGameTutorialDialogScene) {}

void InGameTutorialDialogScene::OnCompleteCreateScene() {
    VELK_PENDING("InGameTutorialDialogScene");
    Complete();
}

} // namespace Velk
