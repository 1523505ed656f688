#include "outgame/account/parental/ParentalSettingScene.h"

namespace Velk {

VELK_REGISTER(ParentalSettingScene) {}

void ParentalSettingScene::OnCompleteCreateScene() {
    VELK_PENDING("ParentalSettingScene");
    Complete();
}

} // namespace Velk
