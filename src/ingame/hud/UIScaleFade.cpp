#include "ingame/hud/UIScaleFade.h"

namespace Velk {

VELK_REGISTER(UIScaleFade) {}

} // namespace Velk
