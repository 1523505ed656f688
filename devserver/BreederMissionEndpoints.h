#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The breeder missions that the pause menu lists.
std::span<const Endpoint> BreederMissionEndpoints();

} // namespace DevServer
