#include "ingame/statuswindows/UIEnemyAlert.h"

namespace Velk {

VELK_REGISTER(UIEnemyAlert) {}

} // namespace Velk
