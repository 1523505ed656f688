#include "outgame/units/SkillDetailPopScene.h"

namespace Velk {

VELK_REGISTER(SkillDetailPopScene) {}

void SkillDetailPopScene::OnCompleteCreateScene() {
    VELK_PENDING("SkillDetailPopScene");
    Complete();
}

} // namespace Velk
