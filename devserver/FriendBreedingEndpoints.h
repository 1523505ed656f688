#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// Friend breeding's rooms: the player's own room, made with a six-digit number, and the room friend's, which the
/// player joins by its number or by the friend's invitation while the friend keeps it open. Each is refused when no
/// friend breeding is left today.
std::span<const Endpoint> FriendBreedingEndpoints();

/// The friend breedings that are left to the player today.
int LeftFriendBreedings(const Call& call);

/// The room friend's room number while the room is open, from when the friend opened it; 0 while it is closed.
int FriendRoomNumber(const Json& settings);

/// The badge of the invitations that wait for the player: lit with their count while the room friend's room is open,
/// dark once it has closed.
Json InvitationBadge(const Json& settings);

} // namespace DevServer
