#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// What the dungeon pause menu asks: spending the boss drop bonus ticket.
std::span<const Endpoint> DungeonEndpoints();

} // namespace DevServer
