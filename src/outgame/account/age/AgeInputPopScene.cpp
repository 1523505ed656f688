#include "outgame/account/age/AgeInputPopScene.h"

namespace Velk {

VELK_REGISTER(AgeInputPopScene) {}

void AgeInputPopScene::OnCompleteCreateScene() {
    VELK_PENDING("AgeInputPopScene");
    Complete();
}

} // namespace Velk
