#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// What the home asks besides the farm: dialogs read, rank-up performances seen and the rank quests'
/// difficulty.
std::span<const Endpoint> HomeEndpoints();

} // namespace DevServer
