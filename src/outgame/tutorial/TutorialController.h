#pragma once

#include "data/account/AccountEnums.h"

namespace Velk {

class UITutorial;

class TutorialController : public Object {
public:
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
