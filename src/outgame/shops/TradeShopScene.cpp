#include "outgame/shops/TradeShopScene.h"

namespace Velk {

VELK_REGISTER(TradeShopScene) {}

} // namespace Velk
