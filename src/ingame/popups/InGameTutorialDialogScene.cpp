#include "ingame/popups/InGameTutorialDialogScene.h"

namespace Velk {

VELK_REGISTER(InGameTutorialDialogScene) {}

void InGameTutorialDialogScene::OnCompleteCreateScene() {
    VELK_PENDING("InGameTutorialDialogScene");
    // Shows nothing yet: finishes at once, so that whoever waits for the dialog goes on.
    const Ptr<InGameTutorialDialogSceneParam> param = Param();
    Complete();
    if (param)
        param->onFinish();
}

} // namespace Velk
