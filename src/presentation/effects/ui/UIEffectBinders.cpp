/*
 * Both binders reduce their property to a yes or no and pass it to SetPlaying, which starts or
 * stops the controller found in OnAwake.
 */
#include "presentation/effects/ui/UIEffectBinders.h"

namespace Velk {

namespace {

// Under an inactive object, an attached effect is prepared and starts on activation; a one-shot is
// skipped and not made up for later.
void SetPlaying(UIEffectController& controller, bool isPlaying) {
    if (!isPlaying)
        controller.Stop(/*clear=*/true);
    else if (controller.GetSceneObject()->IsActiveInHierarchy())
        controller.Play();
    else
        controller.PlayInactive();
}

} // namespace

VELK_REGISTER(UIEffectControllerBinder) {}

VELK_REGISTER(UIEffectControllerNameBinder) {}

void UIEffectControllerBinder::OnValueChanged(const bool& isPlaying) {
    SetPlaying(*m_EffectController, isPlaying);
}

void UIEffectControllerNameBinder::OnValueChanged(const std::string& name) {
    // An empty name stops the effect, even if the controller has no name either.
    SetPlaying(*m_EffectController, !name.empty() && name == m_EffectController->EffectName());
}

} // namespace Velk
