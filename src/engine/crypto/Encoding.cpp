/*
 * Converts bytes to and from hexadecimal and base64, sizing each buffer from the input's length
 * beforehand and throwing CryptoError when decoding does not fill it exactly.
 */
#include "engine/crypto/Encoding.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace Engine {

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string ToUpperHex(ByteView bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

Bytes FromHex(std::string_view text) {
    Bytes bytes(text.size() / 2);
    std::size_t length = 0;
    const bool parsed = OPENSSL_hexstr2buf_ex(bytes.data(), bytes.size(), &length, std::string(text).c_str(), '\0');
    // Parsing stops at a null character inside the text, which the length check catches.
    if (!parsed || length * 2 != text.size())
        throw CryptoError("The text is not hexadecimal.");
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    // Every started group of 3 bytes takes 4 characters, so 4 bytes take 8. The encoder's closing
    // null lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

Bytes FromBase64(std::string_view text) {
    if (text.empty())
        return {};

    Bytes bytes(text.size() / 4 * 3);
    if (text.size() % 4 != 0 ||
        EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size())) != std::ssize(bytes))
        throw CryptoError("The text is not base64.");

    // The decoder counts padding as zero bytes: "TWE=" decodes to 3 bytes, of which the last is
    // dropped to leave "Ma".
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Engine
