/*
 * Creates the key file when there is none, then reads the file back and adds the store's signing
 * key if that is absent.
 */
#include "devserver/ClientKeys.h"

#include "devserver/Accounts.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"

namespace DevServer {

Json ClientKeys(const std::filesystem::path& stateDirectory) {
    const std::filesystem::path file = stateDirectory / "client-keys.json";
    if (!exists(file)) {
        WriteJson(file, {{"masterDataCache", RandomText(32)},
                         {"preferences", RandomText(32)},
                         {"preferencesVector", Engine::ToBase64(Engine::SecureRandomBytes(Engine::AesCbc::BLOCK_SIZE))},
                         {"streams", RandomText(32)}});
    }
    // Read even when just written: a fresh file has no store key either, so both cases pass
    // through the check below.
    Json keys = ReadJson(file);
    // A state made before the development store signed its purchases gets its key now.
    if (!keys.contains(DEVELOPMENT_STORE_KEY)) {
        keys[DEVELOPMENT_STORE_KEY] = RandomText(64);
        // Written back at once, or the next call would draw another key and earlier signatures
        // would no longer match.
        WriteJson(file, keys);
    }
    return keys;
}

} // namespace DevServer
