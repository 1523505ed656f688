/*
 * Enciphers and deciphers the master-data cache files with the key from StorageKeys.
 */
#include "net/masterdata/Crypto.h"

#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"
#include "net/store/StorageKeys.h"

namespace Velk::Crypto {

Bytes Encrypt(ByteView data) {
    // The output starts as the random vector and the cipher text is appended to it, which is why
    // Decrypt splits off the first block.
    Bytes output = SecureRandomBytes(AesCbc::BLOCK_SIZE);
    AesCbc cipher(AesCbc::Direction::Encrypt, StorageKeys::MasterDataCache(), output);
    cipher.Update(data, output);
    cipher.Finish(output);
    return output;
}

Bytes Decrypt(ByteView data) {
    if (data.size() < AesCbc::BLOCK_SIZE) {
        throw CryptoError("The data is too short to hold an initialisation vector.");
    }
    return AesCbc::Decrypt(data.subspan(AesCbc::BLOCK_SIZE), StorageKeys::MasterDataCache(),
                           data.first(AesCbc::BLOCK_SIZE));
}

} // namespace Velk::Crypto
