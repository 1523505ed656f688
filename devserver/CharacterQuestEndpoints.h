#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The character quests: their groups under the four tabs, with what still locks each, and the quests of a group.
std::span<const Endpoint> CharacterQuestEndpoints();

} // namespace DevServer
