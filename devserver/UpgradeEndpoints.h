#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The upgrade menus: their information, and the level-up of a character with the account's pooled experience.
std::span<const Endpoint> UpgradeEndpoints();

} // namespace DevServer
