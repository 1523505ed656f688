#pragma once

#include "data/RecordsFwd.h"
#include "engine/scene/Component.h"
#include "framework/core/Locker.h"

namespace Velk {

/// The home field while the player is at home: the party, the buddies and the townspeople about the town.
class HomeController : public Component {
public:
    /// Takes the home's records from the map generation data.
    void Initialize(const Ptr<MapGenerateInfoModel>& /*mapGenerateInfo*/) {
        VELK_PENDING("HomeController::Initialize");
    }
    void OnUpdate() { VELK_PENDING("HomeController::OnUpdate"); }
    /// Holds the departure performance back until the handle is disposed.
    [[nodiscard]] Ptr<LockHandle> DeparturePerformanceLock() {
        VELK_PENDING("HomeController::DeparturePerformanceLock");
        return nullptr;
    }
    void OnLateUpdate() { VELK_PENDING("HomeController::OnLateUpdate"); }
};

} // namespace Velk
