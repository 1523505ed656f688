#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// Breeding two of the player's own mount monsters: the preview of the child and the breeding itself.
std::span<const Endpoint> BreedingEndpoints();

} // namespace DevServer
