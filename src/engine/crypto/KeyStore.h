#pragma once

#include "engine/crypto/Bytes.h"

/// Keys that belong to this installation of the game and never leave it: each is made at random on first use and kept
/// in the data directory, where only the user can read it. Main thread only.
namespace Engine::KeyStore {

/// A 256-bit key. The alias is letters and digits; anything else throws ArgumentException.
Bytes ApplicationKey(std::string_view alias);

/// Enciphers with AES-256 under the alias's key and a fresh vector, and gives the result as base64.
std::string Seal(std::string_view alias, std::string_view plain);
/// Throws CryptoError for a text that was not sealed under this installation's key of that alias.
std::string Open(std::string_view alias, std::string_view sealed);

} // namespace Engine::KeyStore
