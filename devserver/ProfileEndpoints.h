#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The player's profile: its comment, who may see it, and the titles that it can wear.
std::span<const Endpoint> ProfileEndpoints();

/// The play records as the profile shows them, each count read from `counts` by its name (0 when it has none).
Json PlayRecordGroups(const Call& call, const Json& counts);

} // namespace DevServer
