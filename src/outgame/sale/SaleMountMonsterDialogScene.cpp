#include "outgame/sale/SaleMountMonsterDialogScene.h"

namespace Velk {

VELK_REGISTER(SaleMountMonsterDialogScene) {}

} // namespace Velk
