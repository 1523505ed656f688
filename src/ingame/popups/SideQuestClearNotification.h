#pragma once

#include "engine/scene/Component.h"
#include "outgame/notifications/INotificationContent.h"

namespace Engine {
class Text;
}

namespace Velk {

/// The banner content of a cleared side quest: its message alone.
class SideQuestClearNotification : public Component, public INotificationContent {
public:
    void Setup(InAppNotificationType type, const std::string& description) override;

private:
    VELK_REFLECT(SideQuestClearNotification);

    Handle<Text> m_Description;
};

} // namespace Velk
