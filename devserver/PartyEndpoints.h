#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// Editing a party: the designs of its units and its name, or its name and the order of its units.
std::span<const Endpoint> PartyEndpoints();

} // namespace DevServer
