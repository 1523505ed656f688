#include "app/dialogs/input/InputFieldDialogScene.h"

namespace Velk {

VELK_REGISTER(InputFieldDialogScene) {}

void InputFieldDialogScene::OnCompleteCreateScene() {
    VELK_PENDING("InputFieldDialogScene");
    Complete();
}

} // namespace Velk
