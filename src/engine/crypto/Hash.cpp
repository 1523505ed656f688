#include "engine/crypto/Hash.h"

#include "engine/crypto/Encoding.h"

#include <openssl/evp.h>

namespace Engine {
namespace {

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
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

} // namespace Engine
