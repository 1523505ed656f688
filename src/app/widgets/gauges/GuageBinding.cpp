/*
 * Registers the gauge binders and commands, and holds those bodies that do more than pass a value
 * on.
 */
#include "app/widgets/gauges/GuageBinding.h"

namespace Velk {

VELK_REGISTER(GuageAnimationControllerBeforeBinder) {}
VELK_REGISTER(GuageAnimationControllerAfterBinder) {}
VELK_REGISTER(GuageAnimationControllerNumBinder) {}
VELK_REGISTER(GuageAnimationControllerRunBinder) {}
VELK_REGISTER(GuageAnimationControllerCommandComplete) {}
VELK_REGISTER(GuageAnimationControllerCommandExceed) {
    VELK_FIELDS(m_Guage);
}

void GuageAnimationControllerRunBinder::OnValueChanged(const GuageAnimationState& value) {
    if (value == GuageAnimationState::Play)
        GetComponent<GuageAnimationController>()->Play();
    else if (value == GuageAnimationState::Skip)
        GetComponent<GuageAnimationController>()->Skip();
}

void GuageAnimationControllerCommandExceed::WhenEnabled() {
    // Keeps a controller that was assigned, and otherwise looks for one on this object.
    if (!m_Guage)
        m_Guage = GetComponent<GuageAnimationController>();
    m_Guage->onExceed.Add(this, &GuageAnimationControllerCommandExceed::OnExceed);
}

// Undoes the Add of WhenEnabled, so a disabled command does not execute and enabling again does
// not listen twice.
void GuageAnimationControllerCommandExceed::WhenDisabled() {
    if (m_Guage)
        m_Guage->onExceed.Remove(this, &GuageAnimationControllerCommandExceed::OnExceed);
}

} // namespace Velk
