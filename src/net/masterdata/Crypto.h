#pragma once

#include "engine/crypto/Bytes.h"

/// The cipher of the master-data cache: a fresh initialisation vector, then AES-128 in CBC mode. Any thread may call.
namespace Velk::Crypto {

Bytes Encrypt(ByteView data);
/// Throws CryptoError for most damage; the rest shows only in the data.
Bytes Decrypt(ByteView data);

} // namespace Velk::Crypto
