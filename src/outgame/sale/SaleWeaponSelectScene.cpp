#include "outgame/sale/SaleWeaponSelectScene.h"

namespace Velk {

VELK_REGISTER(SaleWeaponSelectScene) {}

} // namespace Velk
