#include "outgame/farm/FarmMonsterEmoteAnimationSet.h"

namespace Velk {

VELK_REGISTER(FarmMonsterEmoteAnimationSet) {}

} // namespace Velk
