#include "ingame/hud/UIOpmonMarkerManager.h"

namespace Velk {

VELK_REGISTER(UIOpmonMarkerManager) {}

} // namespace Velk
