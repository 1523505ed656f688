#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The gachas of content/server/gacha.json. A draw takes each item by the weights of the gacha's rates, from the
/// account's draws; it pays the handle's cost in any orbs, in paid orbs or in the earliest-expiring live tickets, and
/// is kept under its handle and token: the same token gets the same answer again and pays nothing.
std::span<const Endpoint> GachaEndpoints();

} // namespace DevServer
