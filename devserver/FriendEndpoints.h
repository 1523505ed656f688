#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// Friends and friend requests between the player and the sample players: the three lists, a player's details by
/// user id or player id, and sending, withdrawing, accepting and rejecting requests and ending a friendship, each
/// refused when the relation or the lists' limits do not allow it.
std::span<const Endpoint> FriendEndpoints();

/// The sample player's friend record as the client reads it; null for a user id that the roster lacks.
Json SamplePlayerRecord(const Call& call, const std::string& userId);

/// The records of the player's friends, in the roster's order.
Json FriendRecords(const Call& call);
/// Whether the sample player of that user id is the player's friend.
bool IsFriendOf(const Call& call, const std::string& userId);

} // namespace DevServer
