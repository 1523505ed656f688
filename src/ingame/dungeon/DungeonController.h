#pragma once

#include "engine/scene/Transform.h"

namespace Velk {

/// Builds the floor of a dungeon or shrine and watches it while it is played.
class DungeonController : public Object {
public:
    /// The root under which the floor's parts and their lights lie; none before a build.
    Handle<Transform> GetPlacementRoot() const {
        VELK_PENDING("DungeonController::GetPlacementRoot");
        return nullptr;
    }
    /// Whether the floor's rooms are of the wide kind, which the camera sees farther in.
    bool IsUseWideRoom() const {
        VELK_PENDING("DungeonController::IsUseWideRoom");
        return false;
    }
};

} // namespace Velk
