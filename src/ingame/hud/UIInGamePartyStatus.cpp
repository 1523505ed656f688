#include "ingame/hud/UIInGamePartyStatus.h"

namespace Velk {

VELK_REGISTER(UIInGamePartyStatus) {}

} // namespace Velk
