#pragma once

#include "engine/crypto/Bytes.h"

/// The keys of what the client keeps on disk, from the section "keys" of the settings file. Each throws, naming
/// its setting, when that is missing or has the wrong length.
namespace Velk::StorageKeys {

/// "preferences": 32 characters.
Bytes Preferences();
/// "preferencesVector": 16 bytes in base64.
Bytes PreferencesVector();
/// "masterDataCache": 16 bytes in hexadecimal.
Bytes MasterDataCache();
/// "streams": 32 characters.
Bytes Streams();

} // namespace Velk::StorageKeys
