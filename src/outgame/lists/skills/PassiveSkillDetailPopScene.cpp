#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"

namespace Velk {

VELK_REGISTER(PassiveSkillDetailPopScene) {}

void PassiveSkillDetailPopScene::OnCompleteCreateScene() {
    VELK_PENDING("PassiveSkillDetailPopScene");
    Complete();
}

} // namespace Velk
