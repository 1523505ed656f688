#include "outgame/home/submenu/SubMenuScene.h"

namespace Velk {

VELK_REGISTER(SubMenuScene) {}
VELK_REGISTER(SubMenuSceneParam) {}

} // namespace Velk
