/*
 * Numbers the social enums from 1, so 0 matches no name, not even `None` in `FriendStatus`.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(FriendPrivacySettings, All = 1, Friend = 2, Secret = 3);

VELK_ENUM(UserActiveType, Login = 1, Dungeon = 2, Logout = 3);

VELK_ENUM(FriendStatus, None = 1, Sent = 2, Receive = 3, Friend = 4, RealFriend = 5);

VELK_ENUM(ChatMessageType, Free = 1, Fixed = 2, Stamp = 3);

} // namespace Velk
