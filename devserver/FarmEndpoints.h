#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The home: the farm top that opens it, and the farm's update.
std::span<const Endpoint> FarmEndpoints();

/// Trains the mount monsters of the current party's units by the same experience in each parameter, as a quest that
/// credits their training does, and adds their records to the changes; the quest result's account of it: for each
/// monster, the parameters whose level rose and whether every one is at its maximum.
Json TrainPartyMountMonsters(Call& call, std::int64_t exp, Json& changes);

/// Who is on the home field: no tips or motions of its own yet, and the townspeople that the home's map names.
Json HomeDataSet(const Call& call);

} // namespace DevServer
