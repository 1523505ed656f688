#pragma once

#include "devserver/Json.h"

namespace DevServer {

/// The room that the roster's room friend keeps: the friend opens it and invites the players, or leaves it, when a
/// journey says so (Server::InviteToFriendRoom). Kept in the server's settings, where the friend-breeding endpoints
/// read it.
struct FriendRoom {
    bool isOpen = false;
    /// When the friend last opened or left it, in Unix seconds; 0 while it never has.
    std::int64_t changedAt = 0;

    static FriendRoom Of(const Json& settings);
    Json ToJson() const { return {{"isOpen", isOpen}, {"changedAt", changedAt}}; }
};

/// The setting that holds the friend's room.
inline constexpr const char* FRIEND_ROOM_SETTING = "friendRoom";

inline FriendRoom FriendRoom::Of(const Json& settings) {
    const Json room = settings.value(FRIEND_ROOM_SETTING, Json::object());
    return {.isOpen = room.value("isOpen", false), .changedAt = room.value("changedAt", std::int64_t{0})};
}

} // namespace DevServer
