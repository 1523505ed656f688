#include "outgame/home/HomeTopScene.h"

namespace Velk {

VELK_REGISTER(HomeTopScene) {}
VELK_REGISTER(HomeTopSceneParam) {}

} // namespace Velk
