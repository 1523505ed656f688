#include "outgame/units/unitdetail/ProfilePartyUnitDetailScene.h"

namespace Velk {

VELK_REGISTER(ProfilePartyUnitDetailScene) {}
VELK_REGISTER(ProfilePartyUnitDetailSceneParameter) {}

} // namespace Velk
