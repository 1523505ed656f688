#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The missions of content/server/missions.json with the account's progress: daily ones count what was done today,
/// weekly ones this week (from Monday, by the server's clock), normal and event ones since the account began. A
/// reward is credited once a period; receiving one may bring in the missions that follow it.
std::span<const Endpoint> MissionEndpoints();

/// Counts one more of an action that missions count, such as "questClear".
void CountMissionAction(Call& call, const std::string& counter);

} // namespace DevServer
