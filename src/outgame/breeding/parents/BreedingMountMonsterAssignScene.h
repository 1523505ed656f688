#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"

namespace Velk {

/// The choice of one side's parent from the monsters that may pair with the other side.
class BreedingMountMonsterAssignScene : public PlaceholderSceneOf<BreedingMountMonsterAssign> {
private:
    VELK_REFLECT(BreedingMountMonsterAssignScene);
};

} // namespace Velk
