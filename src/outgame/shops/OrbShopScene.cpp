#include "outgame/shops/OrbShopScene.h"

namespace Velk {

VELK_REGISTER(OrbShopScene) {}

} // namespace Velk
