#pragma once

#include "engine/crypto/Bytes.h"

namespace Engine {

/// For deriving names only: MD5 resists no attacker.
Bytes Md5(ByteView data);
Bytes Sha256(ByteView data);

} // namespace Engine
