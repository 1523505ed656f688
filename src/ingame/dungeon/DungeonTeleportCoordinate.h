#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

class MapStartPoint;

/// A point of a dungeon floor that the player can teleport to.
class DungeonTeleportCoordinate final : public Object {
public:
    /// Where the player arrives, facing the point's angle; its warp id is given by the map.
    Ptr<MapStartPoint> CreateStartPoint() const {
        VELK_PENDING("DungeonTeleportCoordinate::CreateStartPoint");
        return nullptr;
    }
};

} // namespace Velk
