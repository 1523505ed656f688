#include "outgame/sale/SaleMaterialSelectScene.h"

namespace Velk {

VELK_REGISTER(SaleMaterialSelectScene) {}

} // namespace Velk
