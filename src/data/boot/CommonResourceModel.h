#pragma once

#include "data/RecordsFwd.h"
#include "data/boot/BootEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// What the server attaches to every response. It reaches the registry before the response itself.
struct CommonResourceModel final : Model {
    WireArray<Ptr<SubNotificationModel>> SubNotifications;
    WireArray<Ptr<BadgeModel>> Badges;
};

/// A notice that the server pushes to the player.
struct SubNotificationModel final : Model {
    WireString Text;
    SubNotificationType Type{};
    DateTime NoticeAt;
    /// JSON whose shape depends on `Type`.
    WireString Param;
};

/// The parameter of a `FarmUpdate` notice.
struct SubNotificationParamAsFarmUpdateModel final : Model {
    WireString UserMountMonsterId;
};

/// A mark on a home or menu button.
struct BadgeModel final : Model {
    BadgeType Type{};
    bool Enable = false;
    int32_t Count = 0;

    bool IsNumber() const;
    bool IsExclamation() const;
};

} // namespace Velk
