#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/notifications/INotificationContent.h"

namespace Velk {

/// The plain content of a notification banner: a line of text and an icon, which is either one of two objects or one
/// of two sprites on an image.
class CommonNotification : public Component, public INotificationContent {
public:
    void Setup(InAppNotificationType type, const std::string& description) override;

private:
    VELK_REFLECT(CommonNotification);

    Handle<SceneObject> m_FastTravelIconObj;
    Handle<SceneObject> m_FriendBreedingIconObj;
    Ptr<Sprite> m_FastTravelIcon;
    Ptr<Sprite> m_FriendBreedingIcon;
    Handle<Image> m_Icon;
    Handle<Text> m_Description;
};

} // namespace Velk
