#include "outgame/breeding/top/BreedingScene.h"

namespace Velk {

VELK_REGISTER(BreedingScene) {}
VELK_REGISTER(BreedingSceneParameter) {}

} // namespace Velk
