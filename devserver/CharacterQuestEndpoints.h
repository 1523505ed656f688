#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The character quests: their groups under the four tabs, with what still locks each, and the quests of a group.
std::span<const Endpoint> CharacterQuestEndpoints();
/// Whether the quest belongs to a character quest group that something still locks, such as a character not owned.
bool IsInLockedCharacterQuestGroup(Call& call, int questId);

} // namespace DevServer
