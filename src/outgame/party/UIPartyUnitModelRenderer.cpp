#include "outgame/party/UIPartyUnitModelRenderer.h"

namespace Velk {

VELK_REGISTER(UIPartyUnitModelRenderer) {}

} // namespace Velk
