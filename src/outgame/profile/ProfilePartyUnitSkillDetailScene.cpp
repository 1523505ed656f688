#include "outgame/profile/ProfilePartyUnitSkillDetailScene.h"

namespace Velk {

VELK_REGISTER(ProfilePartyUnitSkillDetailScene) {}
VELK_REGISTER(ProfilePartyUnitSkillDetailSceneParameter) {}

} // namespace Velk
