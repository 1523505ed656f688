#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// Entering a quest and its floors, clear, retire and revival; the rank quest list, a quest's details and the
/// choice of party.
std::span<const Endpoint> QuestEndpoints();

/// A quest as the lists show it: its state for the account, and the conditions of a locked one.
Json QuestWithState(Call& call, int questId);
bool IsQuestCleared(Call& call, int questId);

/// A defeated mount monster of the session's floor joins the account, and the session's progress lists it: a map
/// enemy is paired at most as many times as its unit has pairing drops, each time with the mount monster of its next
/// drop. The answer of a pairing request.
Json PairMapEnemy(Call& call, Json& session, std::int64_t mapEnemyId);

} // namespace DevServer
