#include "ingame/hud/UIAbilityCutin.h"

namespace Velk {

VELK_REGISTER(UIAbilityCutin) {}

} // namespace Velk
