/*
 * Runs AES-CBC through OpenSSL's cipher context and supplies random bytes. The constructor fixes
 * key, vector, direction and padding; Update then appends what whole blocks yield, and Finish
 * appends the rest and ends the message. The context carries the chaining state between calls, so
 * pieces must come in message order. The static functions do all this for a message held in
 * memory.
 */
#include "engine/crypto/Aes.h"

#include "engine/crypto/Encoding.h"

#include <climits>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Engine {
namespace {

const EVP_CIPHER* CipherFor(ByteView key) {
    switch (key.size() * CHAR_BIT) {
    case 128:
        return EVP_aes_128_cbc();
    case 256:
        return EVP_aes_256_cbc();
    default:
        throw CryptoError("An AES key has 16 or 32 bytes.");
    }
}

} // namespace

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw CryptoError("The system has no random bytes to give.");
    return bytes;
}

// Defined here so that the header needs no OpenSSL types.
struct AesCbc::Context {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

AesCbc::AesCbc(Direction direction, ByteView key, ByteView vector, Padding padding)
    : m_Context(std::make_unique<Context>()),
      m_FillsWithZeros(direction == Direction::Encrypt && padding == Padding::Zeros) {
    if (vector.size() != BLOCK_SIZE)
        throw CryptoError("An AES initialisation vector has 16 bytes.");

    EVP_CIPHER_CTX* cipher = m_Context->cipher.get();
    if (!EVP_CipherInit_ex(cipher, CipherFor(key), nullptr, key.data(), vector.data(), direction == Direction::Encrypt))
        throw CryptoError("The cipher could not be set up.");
    // PKCS#7 is left to OpenSSL. With it off, the total input must be a whole number of blocks,
    // which Finish ensures when encrypting with zeros.
    EVP_CIPHER_CTX_set_padding(cipher, padding == Padding::Pkcs7);
}

// Must stay in this file, because destroying the unique_ptr needs the complete Context.
AesCbc::~AesCbc() = default;

void AesCbc::Update(ByteView input, Bytes& output) {
    // Leaves room for one more block within the int lengths that OpenSSL takes.
    if (input.size() > INT_MAX - BLOCK_SIZE)
        throw CryptoError("The piece is too large for the cipher.");

    const std::size_t start = output.size();
    // The cipher holds back incomplete blocks, so a call can write more than it was given: after
    // two pieces of 10 bytes, encryption has written 0 and then 16. The buffer gets a spare block
    // and is cut to the real size afterwards.
    output.resize(start + input.size() + BLOCK_SIZE);
    int written = 0;
    if (!EVP_CipherUpdate(m_Context->cipher.get(), output.data() + start, &written, input.data(),
                          static_cast<int>(input.size())))
        throw CryptoError("The cipher failed.");
    output.resize(start + static_cast<std::size_t>(written));
    m_InputSize += input.size();
}

void AesCbc::Finish(Bytes& output) {
    // A message of 20 bytes gets 12 zeros; an empty one or one of whole blocks gets none.
    if (m_FillsWithZeros && m_InputSize % BLOCK_SIZE != 0)
        Update(Bytes(BLOCK_SIZE - m_InputSize % BLOCK_SIZE), output);

    std::uint8_t lastBlock[BLOCK_SIZE];
    int written = 0;
    // Encrypting with PKCS#7 writes a last block here even after whole blocks, so 16 bytes become
    // 32. Decrypting checks and removes that padding.
    if (!EVP_CipherFinal_ex(m_Context->cipher.get(), lastBlock, &written))
        throw CryptoError("The ciphertext is damaged or the key is wrong.");
    output.insert(output.end(), lastBlock, lastBlock + written);
}

Bytes AesCbc::TransformWhole(ByteView input) {
    Bytes output;
    output.reserve(input.size() + 2 * BLOCK_SIZE);
    Update(input, output);
    Finish(output);
    return output;
}

Bytes AesCbc::Encrypt(ByteView plain, ByteView key, ByteView vector, Padding padding) {
    return AesCbc(Direction::Encrypt, key, vector, padding).TransformWhole(plain);
}

Bytes AesCbc::Decrypt(ByteView cipher, ByteView key, ByteView vector, Padding padding) {
    return AesCbc(Direction::Decrypt, key, vector, padding).TransformWhole(cipher);
}

} // namespace Engine
