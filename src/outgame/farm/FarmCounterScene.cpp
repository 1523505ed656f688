#include "outgame/farm/FarmCounterScene.h"

namespace Velk {

VELK_REGISTER(FarmCounterScene) {}

} // namespace Velk
