#include "outgame/sale/SaleMountMonsterSelectScene.h"

namespace Velk {

VELK_REGISTER(SaleMountMonsterSelectScene) {}

} // namespace Velk
