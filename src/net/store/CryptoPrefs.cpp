#include "net/store/CryptoPrefs.h"

#include "engine/core/format/Format.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/strings/Strings.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"
#include "net/store/StorageKeys.h"

namespace Velk::CryptoPrefs {
namespace {

std::string HashedName(std::string_view key) {
    return ToHex(Md5(AsBytes(key)));
}

std::string Encipher(std::string_view text) {
    return ToBase64(AesCbc::Encrypt(AsBytes(text), StorageKeys::Preferences(), StorageKeys::PreferencesVector(),
                                    AesCbc::Padding::Zeros));
}

std::string Decipher(std::string_view stored) {
    const Bytes plain = AesCbc::Decrypt(FromBase64(stored), StorageKeys::Preferences(),
                                        StorageKeys::PreferencesVector(), AesCbc::Padding::Zeros);
    const std::string_view text = AsText(plain);
    return std::string(text.substr(0, text.find_last_not_of('\0') + 1));
}

} // namespace

void SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void SetFloat(std::string_view key, float value) {
    SetString(key, Format("{0}", value));
}

void SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(HashedName(key), Encipher(value));
}

int GetInt(std::string_view key, int defaultValue) {
    return HasKey(key) ? Strings::ParseInt(GetString(key, "")).value_or(0) : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    return HasKey(key) ? Strings::ParseFloat(GetString(key, "")).value_or(0) : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string stored = Preferences::GetString(HashedName(key), std::string(defaultValue));
    return stored == defaultValue ? stored : Decipher(stored);
}

bool HasKey(std::string_view key) {
    return Preferences::HasKey(HashedName(key));
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(HashedName(key));
}

void DeleteAll() {
    Preferences::DeleteAll();
    Save();
}

bool Save() {
    return Preferences::Save();
}

} // namespace Velk::CryptoPrefs
