#include "outgame/sale/SaleAccessorySelectScene.h"

namespace Velk {

VELK_REGISTER(SaleAccessorySelectScene) {}

} // namespace Velk
