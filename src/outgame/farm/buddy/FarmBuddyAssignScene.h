#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "outgame/farm/buddy/FarmBuddyAssign.h"

namespace Velk {

/// The choice of one slot's buddy among the player's mount monsters; it completes with Assign and the farm's new slots.
class FarmBuddyAssignScene : public PlaceholderSceneOf<FarmBuddyAssign> {
public:
    VELK_MEMBER_ENUM(SceneEvent, Assign = 0);

private:
    VELK_REFLECT(FarmBuddyAssignScene);
};

} // namespace Velk
