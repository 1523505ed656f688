#include "ingame/map/MapAnimationTransitionInfo.h"

namespace Velk {

VELK_REGISTER(MapAnimationTransitionInfo) {}

} // namespace Velk
