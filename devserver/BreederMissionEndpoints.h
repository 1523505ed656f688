#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The breeder missions: their list with the received ones page by page, their claims and the breeder ranks.
std::span<const Endpoint> BreederMissionEndpoints();
/// The home's breeder-mission badge: how many missions wait for their reward to be claimed, once the missions are
/// released.
Json BreederMissionBadge(const Call& call);
/// The account's pending tutorials as an answer hands them to the client. The claiming tutorial is among them only
/// while a mission waits for its claim: its guide begins on the mission list, and with nothing to claim it would stand
/// waiting there unseen, holding the home's start, at every start of the client.
Json AnnouncedTutorials(const Call& call);

} // namespace DevServer
