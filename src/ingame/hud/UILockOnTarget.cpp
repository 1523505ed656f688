#include "ingame/hud/UILockOnTarget.h"

namespace Velk {

VELK_REGISTER(UILockOnTarget) {}

} // namespace Velk
