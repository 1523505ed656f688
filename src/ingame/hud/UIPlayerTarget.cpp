#include "ingame/hud/UIPlayerTarget.h"

namespace Velk {

VELK_REGISTER(UIPlayerTarget) {}

} // namespace Velk
