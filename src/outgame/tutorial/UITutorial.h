#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class UITutorial : public Component {
public:
    /// Runs the tutorial's end callback at once.
    void ForceFinish();
    static void SetCurrentTutorialEnableGamePadButtonState() {
        VELK_PENDING("UITutorial::SetCurrentTutorialEnableGamePadButtonState");
    }
};

} // namespace Velk
