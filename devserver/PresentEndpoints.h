#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The present box: its pages of presents not yet received, the history of those received, and receiving one present
/// or a page's, each credited with the status that the server's count gives it.
std::span<const Endpoint> PresentEndpoints();

} // namespace DevServer
