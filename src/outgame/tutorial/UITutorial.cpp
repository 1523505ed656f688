#include "outgame/tutorial/UITutorial.h"

namespace Velk {

void UITutorial::ForceFinish() {
    VELK_PENDING("UITutorial::ForceFinish");
}

bool UITutorial::IsCurrentDialogStep() const {
    VELK_PENDING("UITutorial::IsCurrentDialogStep");
    return false;
}

bool UITutorial::IsCurrentStep(std::string_view /*stepName*/) const {
    VELK_PENDING("UITutorial::IsCurrentStep");
    return false;
}

void UITutorial::StartCurrentStep() {
    VELK_PENDING("UITutorial::StartCurrentStep");
}

void UITutorial::FinishCurrentStep() {
    VELK_PENDING("UITutorial::FinishCurrentStep");
}

} // namespace Velk
