#pragma once

#include "outgame/notifications/INotificationContent.h"

namespace Velk {

/// One notification waiting for the banner.
struct InAppNotificationEntry final : Object {
    InAppNotificationEntry(InAppNotificationType type, std::string message, Ptr<Object> parameter = nullptr)
        : Type(type), Message(std::move(message)), Parameter(std::move(parameter)) {}

    InAppNotificationType Type;
    std::string Message;
    /// For a server notice, its record.
    Ptr<Object> Parameter;
};

} // namespace Velk
