#include "outgame/breeding/result/BreedingResultScene.h"

namespace Velk {

VELK_REGISTER(BreedingResultScene) {}
VELK_REGISTER(BreedingResultSceneParameter) {}

} // namespace Velk
