#include "outgame/farm/FarmCounterScene.h"

namespace Velk {

VELK_REGISTER(FarmCounterScene) {}
VELK_REGISTER(FarmCounterSceneParam) {}

} // namespace Velk
