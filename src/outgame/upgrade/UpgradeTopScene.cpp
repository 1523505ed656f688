#include "outgame/upgrade/UpgradeTopScene.h"

namespace Velk {

VELK_REGISTER(UpgradeTopScene) {}
VELK_REGISTER(UpgradeTopSceneParameter) {}

} // namespace Velk
