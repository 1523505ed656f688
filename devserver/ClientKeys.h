#pragma once

#include "devserver/Json.h"

namespace DevServer {

/// The member of the client's keys with which the development store signs its purchases.
inline constexpr const char* DEVELOPMENT_STORE_KEY = "developmentStore";

/// The keys that the server gives the client in its settings, drawn once and kept in the state directory, since what
/// the client has stored is readable only with them.
Json ClientKeys(const std::filesystem::path& stateDirectory);

} // namespace DevServer
