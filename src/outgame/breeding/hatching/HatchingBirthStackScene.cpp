/*
 * Registers the stacked birth scene and its parameter for reflection.
 */
#include "outgame/breeding/hatching/HatchingBirthStackScene.h"

namespace Velk {

VELK_REGISTER(HatchingBirthStackSceneParam) {}
VELK_REGISTER(HatchingBirthStackScene) {}

} // namespace Velk
