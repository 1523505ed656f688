#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The home: the farm top that opens it, and the farm's update.
std::span<const Endpoint> FarmEndpoints();

/// Who is on the home field: no tips or motions of its own yet, and the townspeople that the home's map names.
Json HomeDataSet(const Call& call);

} // namespace DevServer
