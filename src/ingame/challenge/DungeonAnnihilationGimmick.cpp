/*
 * Registers the annihilation room's object and setting, with no fields or methods listed.
 */
#include "ingame/challenge/DungeonAnnihilationGimmick.h"

namespace Velk {

VELK_REGISTER(DungeonAnnihilationGimmickObject) {}
VELK_REGISTER(DungeonAnnihilationGimmickSetting) {}

} // namespace Velk
