#include "app/dialogs/CommonDialogScene.h"

namespace Velk {

VELK_REGISTER(CommonDialogScene) {}

void CommonDialogScene::OnCompleteCreateScene() {
    VELK_PENDING("CommonDialogScene");
    Complete();
}

} // namespace Velk
