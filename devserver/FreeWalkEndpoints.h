#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// What a free-walk field asks while it is played: enemy groups spawned again, defeated mount monsters paired.
std::span<const Endpoint> FreeWalkEndpoints();

/// The interactions of the running session's floor that were credited before its end, as the free-walk requests
/// pay them off; none when the floor has changed since.
const Json& PaidInteractions(const Json& session);
/// Credits what the interactions of the running session's floor earn beyond those paid off before, keeps them as
/// paid and returns the changes to the user's items.
Json PayOff(Call& call, Json& session, const Json& interactions);

} // namespace DevServer
