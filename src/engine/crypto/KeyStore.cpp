/*
 * Keeps one random key file per alias and uses it to seal short texts. Seal joins a fresh vector
 * and the ciphertext before encoding them, and Open splits them at the same place.
 */
#include "engine/crypto/KeyStore.h"

#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"

#include <algorithm>

namespace Engine::KeyStore {
namespace {

constexpr std::size_t KEY_SIZE = 32;

// The alias becomes a file name, so allowing no dots or separators keeps the path inside the keys
// directory.
std::filesystem::path KeyFile(std::string_view alias) {
    const bool isPlain = !alias.empty() && std::ranges::all_of(alias, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    if (!isPlain) {
        throw ArgumentException("A key's alias is letters and digits: " + std::string(alias));
    }
    return Directories::Data() / "keys" / (std::string(alias) + ".key");
}

} // namespace

Bytes ApplicationKey(std::string_view alias) {
    const std::filesystem::path file = KeyFile(alias);
    if (Files::Exists(file)) {
        // A file of another length counts as no key and is replaced below.
        if (Bytes key = Files::ReadBytes(file); key.size() == KEY_SIZE) {
            return key;
        }
    }
    Bytes key = SecureRandomBytes(KEY_SIZE);
    Files::WriteAtomically(file, key);
    return key;
}

std::string Seal(std::string_view alias, std::string_view plain) {
    Bytes sealed = SecureRandomBytes(AesCbc::BLOCK_SIZE);
    const Bytes cipher = AesCbc::Encrypt(AsBytes(plain), ApplicationKey(alias), sealed);
    // The vector goes in front because Open needs it: 5 characters give 16 + 16 bytes, or 44
    // characters of base64.
    sealed.insert(sealed.end(), cipher.begin(), cipher.end());
    return ToBase64(sealed);
}

std::string Open(std::string_view alias, std::string_view sealed) {
    const Bytes bytes = FromBase64(sealed);
    // Even an empty text seals to a vector and one block of padding.
    if (bytes.size() < 2 * AesCbc::BLOCK_SIZE) {
        throw CryptoError("The sealed text is too short.");
    }
    const ByteView all(bytes);
    const Bytes plain =
        AesCbc::Decrypt(all.subspan(AesCbc::BLOCK_SIZE), ApplicationKey(alias), all.first(AesCbc::BLOCK_SIZE));
    return std::string(AsText(plain));
}

} // namespace Engine::KeyStore
