#pragma once

#include "data/RecordsFwd.h"
#include "engine/scene/Component.h"
#include "framework/core/Locker.h"

namespace Velk {

/// The home field while the player is at home: the party, the buddies and the townspeople about the town.
class HomeController : public Component {
public:
    /// Builds the home field and opens the home top screen; ends once that screen is created.
    Routine Setup() {
        VELK_PENDING("HomeController::Setup");
        return {};
    }
    void Release() { VELK_PENDING("HomeController::Release"); }
    /// A rank-quest stamp performance is due before the home opens.
    bool IsRankQuestStampPerformance() const {
        VELK_PENDING("HomeController::IsRankQuestStampPerformance");
        return false;
    }
    /// The home starts with a tutorial episode, and the screen stays dark for it.
    void SetIsStartTutorialEpisode(bool /*start*/) { VELK_PENDING("HomeController::SetIsStartTutorialEpisode"); }
    void SetUserContentFlags(std::vector<Ptr<UserGameContentFlagModel>> /*flags*/) {
        VELK_PENDING("HomeController::SetUserContentFlags");
    }
    /// Puts the home's current camera back at once.
    void ResetCurrentCameraImmediately() { VELK_PENDING("HomeController::ResetCurrentCameraImmediately"); }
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
