#pragma once

#include "engine/core/Error.h"
#include "engine/crypto/Bytes.h"

namespace Engine {

/// Raised for text, keys, ciphertext or certificates that are not what they should be.
struct CryptoError : Exception {
    using Exception::Exception;
};

/// Two digits a byte, with nothing between.
std::string ToHex(ByteView bytes);
std::string ToUpperHex(ByteView bytes);
/// Accepts either case. Throws CryptoError for anything but pairs of digits.
Bytes FromHex(std::string_view text);

std::string ToBase64(ByteView bytes);
/// Throws CryptoError for anything but padded base64.
Bytes FromBase64(std::string_view text);

} // namespace Engine
