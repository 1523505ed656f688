#pragma once

#include "engine/crypto/Bytes.h"

#include <memory>

namespace Engine {

/// Bytes from the system's generator, fit for keys and initialisation vectors.
Bytes SecureRandomBytes(std::size_t count);

/// AES in CBC mode over one message, fed piece by piece. The key's length selects AES-128 or AES-256.
/// A wrong size of key or vector, and a message that does not end as its padding says, throw CryptoError.
class AesCbc {
public:
    static constexpr std::size_t BLOCK_SIZE = 16;

    enum class Direction {
        Encrypt = 0,
        Decrypt = 1
    };
    enum class Padding {
        Pkcs7 = 0,
        /// Fills the last block with zero bytes, which decrypting leaves in place.
        Zeros = 1,
    };

    AesCbc(Direction direction, ByteView key, ByteView vector, Padding padding = Padding::Pkcs7);
    ~AesCbc();

    /// Both append to `output`.
    void Update(ByteView input, Bytes& output);
    void Finish(Bytes& output);

    static Bytes Encrypt(ByteView plain, ByteView key, ByteView vector, Padding padding = Padding::Pkcs7);
    static Bytes Decrypt(ByteView cipher, ByteView key, ByteView vector, Padding padding = Padding::Pkcs7);

private:
    struct Context;

    Bytes TransformWhole(ByteView input);

    std::unique_ptr<Context> m_Context;
    bool m_FillsWithZeros;
    std::size_t m_InputSize = 0;
};

} // namespace Engine
