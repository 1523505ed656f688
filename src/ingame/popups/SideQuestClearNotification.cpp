/*
 * Puts the description into the banner's text field; the notification type has no effect on it.
 */
#include "ingame/popups/SideQuestClearNotification.h"

#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(SideQuestClearNotification) {
    VELK_FIELDS(m_Description);
}

void SideQuestClearNotification::Setup(InAppNotificationType /*type*/, const std::string& description) {
    m_Description->SetText(description);
}

} // namespace Velk
