#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The perfect-dodge collider of a stepping player.
class JustStepChecker : public Component {
public:
    /// Raises the dodge and answers true when the window is open and the step allows a recheck.
    bool HitCheck() {
        VELK_PENDING("JustStepChecker::HitCheck");
        return false;
    }

private:
    VELK_REFLECT(JustStepChecker);
};

} // namespace Velk
