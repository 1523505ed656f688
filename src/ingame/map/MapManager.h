#pragma once

#include "data/maps/MapEnums.h"
#include "framework/core/Singleton.h"

namespace Velk {

class DungeonController;
class GimmickController;

/// Owns the map that is loaded inside the in-game scene.
class MapManager : public Singleton<MapManager> {
public:
    /// Whether a map's record is loaded; the type and the id are those of that record, None and 0 without one.
    bool IsExistMapModel() const {
        VELK_PENDING("MapManager::IsExistMapModel");
        return false;
    }
    Velk::MapType GetMapType() const {
        VELK_PENDING("MapManager::GetMapType");
        return MapType::None;
    }
    std::uint64_t MapId() const {
        VELK_PENDING("MapManager::MapId");
        return 0;
    }

    /// A dungeon or shrine floor is loaded and built.
    bool IsInDungeonOrShrine() const {
        VELK_PENDING("MapManager::IsInDungeonOrShrine");
        return false;
    }
    Ptr<DungeonController> GetDungeonController() const {
        VELK_PENDING("MapManager::GetDungeonController");
        return nullptr;
    }

    /// The gimmicks of the loaded map; none before the manager has made them.
    Ptr<GimmickController> GetGimmickController() const {
        VELK_PENDING("MapManager::GetGimmickController");
        return nullptr;
    }

    /// Releases the loaded map, its gimmicks and start points; with `isReleaseFootSetpData` the footstep data too.
    Routine ReleaseMapResources(bool /*isReleaseFootSetpData*/) {
        VELK_PENDING("MapManager::ReleaseMapResources");
        return {};
    }
};

} // namespace Velk
