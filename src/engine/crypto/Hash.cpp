/*
 * Computes whole digests and keyed signatures in one call each through OpenSSL, returning raw
 * bytes and throwing CryptoError on failure.
 */
#include "engine/crypto/Hash.h"

#include "engine/crypto/Encoding.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace Engine {
namespace {

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
    // The algorithm gives the size: 16 bytes for MD5, 32 for SHA-256.
    Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr))
        throw CryptoError("The hash could not be computed.");
    return digest;
}

} // namespace

Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}

Bytes Sha256(ByteView data) {
    return Digest(EVP_sha256(), data);
}

Bytes HmacSha256(ByteView key, ByteView data) {
    // Starts at the largest size of any digest and is cut to the 32 bytes that HMAC reports.
    Bytes signature(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), signature.data(),
              &size))
        throw CryptoError("The signature could not be computed.");
    signature.resize(size);
    return signature;
}

} // namespace Engine
