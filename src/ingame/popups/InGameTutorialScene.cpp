#include "ingame/popups/InGameTutorialScene.h"

namespace Velk {

VELK_REGISTER(UITutorialDisplay) {}
VELK_REGISTER(InGameTutorialScene) {}

void InGameTutorialScene::OnCompleteCreateScene() {
    VELK_PENDING("InGameTutorialScene");
    // Shows nothing yet: finishes at once, so that the drill waiting for it goes on.
    const Ptr<InGameTutorialSceneParam> param = Param();
    Complete();
    if (param)
        param->onFinish();
}

} // namespace Velk
