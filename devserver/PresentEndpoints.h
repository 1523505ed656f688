#pragma once

#include "devserver/Call.h"

#include <span>
#include <string_view>

namespace DevServer {

/// The present box: its pages of presents not yet received, the history of those received, and receiving one present
/// or a page's, each credited with the status that the server's count gives it.
std::span<const Endpoint> PresentEndpoints();

/// The menu's badge of the present box, lit with the count of presents still in it.
Json PresentBadge(const Call& call);
/// Whether the answer to a path tells the present box's badge: the box's own answers, which change its count, and the
/// answers that start a session. The registry keeps a badge until an answer tells it anew, so the others need not.
bool TellsPresentBadge(std::string_view path);

} // namespace DevServer
