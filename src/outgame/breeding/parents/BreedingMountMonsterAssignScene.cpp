#include "outgame/breeding/parents/BreedingMountMonsterAssignScene.h"

namespace Velk {

VELK_REGISTER(BreedingMountMonsterAssignScene) {}

} // namespace Velk
