#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// Breeding two of the player's own mount monsters: the preview of the child and the breeding itself, the search for
/// a child and for a pair, the breeding tutorial's pair and breeding, and the hatching of the eggs that are due.
std::span<const Endpoint> BreedingEndpoints();

/// Counts the eggs that are due by now in the egg status of the player's item set; a player without eggs keeps the
/// status as it is.
void CountDueEggs(Call& call);

} // namespace DevServer
