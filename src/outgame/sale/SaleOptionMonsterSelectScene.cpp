#include "outgame/sale/SaleOptionMonsterSelectScene.h"

namespace Velk {

VELK_REGISTER(SaleOptionMonsterSelectScene) {}

} // namespace Velk
