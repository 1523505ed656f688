#include "outgame/gacha/ConsumeOrbConfirmScene.h"

namespace Velk {

VELK_REGISTER(ConsumeOrbConfirmSceneParam) {}
VELK_REGISTER(ConsumeOrbConfirmScene) {}

} // namespace Velk
