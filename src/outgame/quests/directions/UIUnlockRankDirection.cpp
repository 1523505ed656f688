#include "outgame/quests/directions/UIUnlockRankDirection.h"

namespace Velk {

VELK_REGISTER(UIUnlockRankDirection) {}

} // namespace Velk
