#include "outgame/sale/LimitBreakItemListScene.h"

namespace Velk {

VELK_REGISTER(LimitBreakItemListScene) {}

} // namespace Velk
