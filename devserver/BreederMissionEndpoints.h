#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The breeder missions: their list with the received ones page by page, their claims and the breeder ranks.
std::span<const Endpoint> BreederMissionEndpoints();

} // namespace DevServer
