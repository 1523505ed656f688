#include "outgame/limitbreak/UpgradeOptionMonsterTopScene.h"

namespace Velk {

VELK_REGISTER(UpgradeOptionMonsterTopScene) {}
VELK_REGISTER(UpgradeOptionMonsterTopSceneSceneParam) {}

} // namespace Velk
