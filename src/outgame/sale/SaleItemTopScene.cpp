#include "outgame/sale/SaleItemTopScene.h"

namespace Velk {

VELK_REGISTER(SaleItemTopScene) {}

} // namespace Velk
