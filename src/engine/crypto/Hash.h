#pragma once

#include "engine/crypto/Bytes.h"

namespace Engine {

/// For deriving names only: MD5 resists no attacker.
Bytes Md5(ByteView data);
Bytes Sha256(ByteView data);
/// HMAC with SHA-256: a signature that only a holder of the key can make.
Bytes HmacSha256(ByteView key, ByteView data);

} // namespace Engine
