/*
 * Checks hashes, text encodings, AES in CBC mode and certificate reading against fixed answers,
 * and checks that malformed input throws CryptoError. FromHex builds the cipher's inputs, and
 * ToHex turns results into text that can be compared. Nothing is kept between the tests.
 */
#include "engine/crypto/Aes.h"
#include "engine/crypto/Certificate.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"

using namespace Engine;

TEST(Hash, MatchesThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToUpperHex(Sha256({})), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST(Encoding, RoundTripsEveryPaddingAndRefusesOtherText) {
    // One byte left over needs two padding signs, two bytes need one, and a full group of three
    // needs none.
    for (const auto& [plain, encoded] :
         std::map<std::string, std::string>{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(FromBase64(encoded)), plain);
        EXPECT_EQ(AsText(FromHex(ToHex(AsBytes(plain)))), plain);
    }
    for (const char* text : {"Zg", "Z!==", "    "}) {
        EXPECT_THROW(FromBase64(text), CryptoError) << text;
    }
    for (const char* text : {"a", "abc", "zz", "ab:cd"}) {
        EXPECT_THROW(FromHex(text), CryptoError) << text;
    }
}

TEST(AesCbc, MatchesThePublishedVectorAndPadsAsAsked) {
    const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes vector = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes block = FromHex("6bc1bee22e409f96e93d7e117393172a");
    constexpr auto ZEROS = AesCbc::Padding::Zeros;

    EXPECT_EQ(ToHex(AesCbc::Encrypt(block, key, vector, ZEROS)), "7649abac8119b246cee98e9b12e9197d");
    // Zero padding fills the single byte up to a block of 16, and decrypting cannot tell filler
    // from data, so all 16 bytes come back.
    EXPECT_EQ(ToHex(AesCbc::Decrypt(AesCbc::Encrypt(Bytes{7}, key, vector, ZEROS), key, vector, ZEROS)),
              "07" + std::string(30, '0'));

    const Bytes cipher = AesCbc::Encrypt(block, key, vector);
    // The default padding adds a whole block even to a full one, hence 32 bytes from 16.
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_EQ(AesCbc::Decrypt(cipher, key, vector), block);
    // Twenty bytes are not a whole number of 16-byte blocks.
    EXPECT_THROW(AesCbc::Decrypt(ByteView(cipher).first(20), key, vector), CryptoError);
    EXPECT_THROW(AesCbc::Encrypt(block, Bytes(5), vector), CryptoError);
}

TEST(Certificate, RefusesWhatIsNone) {
    EXPECT_THROW(Certificate::FromDer(AsBytes("junk")), CryptoError);
    EXPECT_THROW(Certificate::FromPem(""), CryptoError);
}
