#include "outgame/party/unitchange/PartyUnitChangeFlickSkillScene.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeFlickSkillScene) {}
VELK_REGISTER(PartyUnitChangeFlickSkillSceneParameter) {}

} // namespace Velk
