#include "outgame/farm/buddy/FarmBuddyAssignScene.h"

namespace Velk {

VELK_REGISTER(FarmBuddyAssignScene) {}

} // namespace Velk
