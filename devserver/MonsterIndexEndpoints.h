#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The monster dictionary: its badges, its two lists with each monster's state, and the details of a met monster;
/// and the family trees of bred monsters, whose nodes carry their dictionary state.
std::span<const Endpoint> MonsterIndexEndpoints();

/// The badges of new entries in the dictionary, for the common part of every answer: the menu's, lit while either
/// list has one, and each list's, with their counts.
Json DictionaryBadges(const Call& call);

/// Keeps the parents of a monster just bred for its family tree.
void RecordParents(Call& call, const std::string& childId, Json parentIds);
/// Keeps a friend's monster that was a parent of one of the player's, for the family tree.
void RecordFriendsMonster(Call& call, const Json& monster, const std::string& userName);

} // namespace DevServer
