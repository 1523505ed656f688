#include "outgame/account/contact/ContactSceneScene.h"

namespace Velk {

VELK_REGISTER(ContactSceneScene) {}

void ContactSceneScene::OnCompleteCreateScene() {
    VELK_PENDING("ContactSceneScene");
    Complete();
}

} // namespace Velk
