#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class UITutorial : public Component {
public:
    /// Runs the tutorial's end callback at once.
    void ForceFinish();
    bool IsCurrentDialogStep() const;
    /// The step shown now has that name.
    bool IsCurrentStep(std::string_view stepName) const;
    void StartCurrentStep();
    void FinishCurrentStep();
    static void SetCurrentTutorialEnableGamePadButtonState() {
        VELK_PENDING("UITutorial::SetCurrentTutorialEnableGamePadButtonState");
    }
};

} // namespace Velk
