#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The character shop: its shelves, and the free offer while the account has not taken it.
std::span<const Endpoint> ShopEndpoints();

} // namespace DevServer
