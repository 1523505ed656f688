#include "outgame/breeding/obtaininfo/GetMountMonsterInfoPopupScene.h"

namespace Velk {

VELK_REGISTER(GetMountMonsterInfoPopupParameter) {}
VELK_REGISTER(GetMountMonsterInfoPopupScene) {}

} // namespace Velk
