#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// Entering a quest and its floors, clear, retire and revival; the rank quest list, a quest's details and the
/// choice of party.
std::span<const Endpoint> QuestEndpoints();

} // namespace DevServer
