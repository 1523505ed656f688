#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The home: the farm top that opens it, and the farm's update.
std::span<const Endpoint> FarmEndpoints();

} // namespace DevServer
