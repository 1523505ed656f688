#include "outgame/farm/buildings/FarmBuildingManageScene.h"

namespace Velk {

VELK_REGISTER(FarmBuildingManageScene) {}
VELK_REGISTER(FarmBuildingManageSceneParameter) {}

} // namespace Velk
