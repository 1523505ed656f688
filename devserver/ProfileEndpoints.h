#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The player's profile: its comment, who may see it, and the titles that it can wear.
std::span<const Endpoint> ProfileEndpoints();

/// The master row of the title, as the client reads it; null when there is none.
Json EmblemRow(const Call& call, int emblemId);

/// The play records as the profile shows them, each count read from `counts` by its name (0 when it has none).
Json PlayRecordGroups(const Call& call, const Json& counts);

} // namespace DevServer
