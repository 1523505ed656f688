#pragma once

#include <string>

namespace Testing {

/// Starts a network manager unless one runs, registers a new account with the server through it, as a new player
/// does, and signs its user in. Returns the user's id; throws when the registration does not succeed.
std::string SignInNewPlayer();

} // namespace Testing
