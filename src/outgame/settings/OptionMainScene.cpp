#include "outgame/settings/OptionMainScene.h"

namespace Velk {

VELK_REGISTER(OptionMainScene) {}

} // namespace Velk
