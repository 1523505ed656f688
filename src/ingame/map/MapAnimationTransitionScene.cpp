#include "ingame/map/MapAnimationTransitionScene.h"

namespace Velk {

VELK_REGISTER(MapAnimationTransitionScene) {}

} // namespace Velk
