#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The monster dictionary: its badges, its two lists with each monster's state, and the details of a met monster;
/// and the family trees of bred monsters, whose nodes carry their dictionary state.
std::span<const Endpoint> MonsterIndexEndpoints();

/// Keeps the parents of a monster just bred for its family tree.
void RecordParents(Call& call, const std::string& childId, Json parentIds);

} // namespace DevServer
