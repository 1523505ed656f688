/*
 * Fills a notification banner with its text and switches its icon by notification type.
 */
#include "app/dialogs/CommonNotification.h"

#include "engine/render/Sprite.h"

namespace Velk {

VELK_REGISTER(CommonNotification) {
    VELK_FIELDS(m_FastTravelIconObj, m_FriendBreedingIconObj, m_FastTravelIcon, m_FriendBreedingIcon, m_Icon,
                m_Description);
}

void CommonNotification::Setup(InAppNotificationType type, const std::string& description) {
    m_Description->SetText(description);

    // Every type but InviteFriendBreeding gets the fast travel icon.
    const bool isBreeding = type == InAppNotificationType::InviteFriendBreeding;
    // The objects are switched only as a pair; the image below is tested separately, so a layout
    // may have either form.
    if (m_FastTravelIconObj && m_FriendBreedingIconObj) {
        m_FastTravelIconObj->SetActive(!isBreeding);
        m_FriendBreedingIconObj->SetActive(isBreeding);
    }
    if (m_Icon) {
        m_Icon->SetSprite(isBreeding ? m_FriendBreedingIcon : m_FastTravelIcon);
    }
}

} // namespace Velk
