#pragma once

#include "data/account/AccountEnums.h"

namespace Velk {

class UITutorial;

class TutorialController : public Object {
public:
    /// Whether a tutorial can start on this map, and starts it.
    bool CanStartTutorial() const {
        VELK_PENDING("TutorialController::CanStartTutorial");
        return false;
    }
    void StartTutorial(Action<> /*onStart*/, Action<> /*onEnd*/, bool /*isStandalone*/) {
        VELK_PENDING("TutorialController::StartTutorial");
    }
    /// The tutorial is among those still pending.
    bool HasTutorial(TutorialType /*type*/) const {
        VELK_PENDING("TutorialController::HasTutorial");
        return false;
    }
    TutorialType NextTutorialType() const {
        VELK_PENDING("TutorialController::NextTutorialType");
        return {};
    }
    /// The episode that leads from home to the farm.
    bool IsHomeToFarmTutorialEpisode() const {
        VELK_PENDING("TutorialController::IsHomeToFarmTutorialEpisode");
        return false;
    }
    void SetHomeToFarmTutorialEpisode(std::string /*assetName*/, int /*farmIndex*/) {
        VELK_PENDING("TutorialController::SetHomeToFarmTutorialEpisode");
    }
    /// Replaces the tutorials still pending.
    void SetTutorialTypes(std::vector<TutorialType> /*types*/) { VELK_PENDING("TutorialController::SetTutorialTypes"); }
    bool IsUITutorialRunning() const {
        VELK_PENDING("TutorialController::IsUITutorialRunning");
        return false;
    }
    /// None while no guided tutorial runs.
    TutorialType CurrentTutorialType() const {
        VELK_PENDING("TutorialController::CurrentTutorialType");
        return TutorialType{};
    }
    /// Whether the running UI tutorial is at the step of that name.
    bool IsUITutorialStep(std::string_view /*stepName*/) const {
        VELK_PENDING("TutorialController::IsUITutorialStep");
        return false;
    }
    bool IsPausing() const {
        VELK_PENDING("TutorialController::IsPausing");
        return false;
    }
    /// None unless one is running.
    Handle<UITutorial> GetUITutorial() const {
        VELK_PENDING("TutorialController::GetUITutorial");
        return nullptr;
    }
};

} // namespace Velk
