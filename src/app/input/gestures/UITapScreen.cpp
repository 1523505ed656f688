/*
 * WhenCreated fills the label with the tap prompt from the system text table.
 */
#include "app/input/gestures/UITapScreen.h"

#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(UITapScreen) {
    VELK_FIELDS(m_Animator, m_Text, m_GamePadButtonGuide);
}

void UITapScreen::WhenCreated() {
    m_Text->SetText(TextHolder::SystemTxt(TextIdSystem::TapToScreen));
}

} // namespace Velk
