#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The bag's sale: what the player parts with, at the server's prices; limit-break materials go for trade tickets.
std::span<const Endpoint> SaleEndpoints();

} // namespace DevServer
