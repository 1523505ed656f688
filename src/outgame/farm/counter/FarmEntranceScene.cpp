#include "outgame/farm/counter/FarmEntranceScene.h"

namespace Velk {

VELK_REGISTER(FarmEntranceScene) {}
VELK_REGISTER(FarmEntranceSceneParameter) {}

} // namespace Velk
