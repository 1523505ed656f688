/*
 * Puts the configured placeholder into the neighbouring text when the bound value is 0, looking
 * the text up again if awake found none.
 */
#include "combat/enchant/InvalidStatusSettingTrigger.h"

#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(InvalidStatusSettingTrigger) {
    VELK_FIELDS(m_InvalidText);
}

void InvalidStatusSettingTrigger::OnAwake() {
    m_Text = GetComponent<Engine::Text>();
}

void InvalidStatusSettingTrigger::OnExecuteTrigger(const int& /*value*/) {
    if (!m_Text)
        m_Text = GetComponent<Engine::Text>();
    if (m_Text)
        m_Text->SetText(m_InvalidText);
}

} // namespace Velk
