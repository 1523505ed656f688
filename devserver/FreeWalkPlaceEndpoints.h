#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The world map's places and their free-walk quests (content/server/free-walk.json): the map, one quest's place,
/// a place's quests, opening a waiting quest for points and starting a bought boost.
std::span<const Endpoint> FreeWalkPlaceEndpoints();

/// Whether the quest is one of the world map's.
bool IsFreeWalkPlaceQuest(const Call& call, int questId);
/// Checks what a free-walk entry spends against the server's prices, the quest's offer and the player's points, and
/// then charges it once; refuses with a notice, changing nothing, otherwise. Returns what the stage's free-walk record
/// gains: the boost bought, or nothing.
Json ChargeFreeWalkEntry(Call& call, int questId);
/// The points that a free-walk clear earns, added to the player's and listed among the clear's `rewards`; the
/// attribute as it now stands.
Json GrantFreeWalkClearPoints(Call& call, int questId, Json& rewards);

} // namespace DevServer
