#pragma once

#include "data/account/AccountEnums.h"

namespace Velk {

class TutorialController : public Object {
public:
    bool IsUITutorialRunning() const {
        VELK_PENDING("TutorialController::IsUITutorialRunning");
        return false;
    }
    /// None while no guided tutorial runs.
    TutorialType CurrentTutorialType() const {
        VELK_PENDING("TutorialController::CurrentTutorialType");
        return TutorialType{};
    }
};

} // namespace Velk
