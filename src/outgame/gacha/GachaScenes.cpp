#include "outgame/gacha/GachaScenes.h"

namespace Velk {

VELK_REGISTER(GachaScene) {}
VELK_REGISTER(GachaEmissionScene) {}

} // namespace Velk
