#include "outgame/shops/OrbShopScene.h"

namespace Velk {

VELK_REGISTER(OrbShopScene) {}

void OrbShopScene::OnCompleteCreateScene() {
    VELK_PENDING("OrbShopScene");
    Complete();
}

} // namespace Velk
