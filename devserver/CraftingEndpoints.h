#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// Crafting: the recipes that the player owns, where their materials are found, and the making of a product.
std::span<const Endpoint> CraftingEndpoints();

} // namespace DevServer
