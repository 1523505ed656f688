#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The player's profile: its comment, who may see it, and the titles that it can wear.
std::span<const Endpoint> ProfileEndpoints();

} // namespace DevServer
