#include "outgame/quests/directions/UIUnlockBeltDirection.h"

namespace Velk {

VELK_REGISTER(UIUnlockBeltDirection) {}

} // namespace Velk
