#include "app/dialogs/items/CommonDialogItemListScene.h"

namespace Velk {

VELK_REGISTER(CommonDialogItemListScene) {}

void CommonDialogItemListScene::OnCompleteCreateScene() {
    VELK_PENDING("CommonDialogItemListScene");
    Complete();
}

} // namespace Velk
