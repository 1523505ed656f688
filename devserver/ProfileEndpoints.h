#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The player's profile: its comment, who may see it, and the titles that it can wear.
std::span<const Endpoint> ProfileEndpoints();

/// The master row of the title, as the client reads it; null when there is none.
Json EmblemRow(const Call& call, int emblemId);

/// Gives the account the titles among the items, open and new until the player has seen them, and returns the other
/// items, for the grant that keeps them. A title that the master rows do not know is left among the items.
Json TakeEmblems(Call& call, const Json& items);

/// The play records as the profile shows them, each count read from `counts` by its name (0 when it has none).
Json PlayRecordGroups(const Call& call, const Json& counts);

} // namespace DevServer
