#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

class GimmickController;

/// Owns the map that is loaded inside the in-game scene.
class MapManager : public Singleton<MapManager> {
public:
    /// The gimmicks of the loaded map; none before the manager has made them.
    Ptr<GimmickController> GetGimmickController() const {
        VELK_PENDING("MapManager::GetGimmickController");
        return nullptr;
    }

    /// Releases the loaded map, its gimmicks and start points; with `isReleaseFootStepData` the footstep data too.
    Routine ReleaseMapResources(bool /*isReleaseFootStepData*/) {
        VELK_PENDING("MapManager::ReleaseMapResources");
        return {};
    }
};

} // namespace Velk
