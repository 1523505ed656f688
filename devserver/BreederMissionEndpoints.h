#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The breeder missions: their list with the received ones page by page, their claims and the breeder ranks.
std::span<const Endpoint> BreederMissionEndpoints();
/// The home's breeder-mission badge: how many missions wait for their reward to be claimed, once the missions are
/// released.
Json BreederMissionBadge(const Call& call);

} // namespace DevServer
