#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The present box: its pages of presents not yet received, the history of those received, and receiving one present
/// or a page's, each credited with the status that the server's count gives it.
std::span<const Endpoint> PresentEndpoints();

/// The menu's badge of the present box, lit with the count of presents still in it.
Json PresentBadge(const Call& call);

} // namespace DevServer
