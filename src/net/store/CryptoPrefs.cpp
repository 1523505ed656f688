#include "net/store/CryptoPrefs.h"

#include "engine/core/format/Format.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/strings/Unicode.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"
#include "net/store/StorageKeys.h"

namespace Velk::CryptoPrefs {
namespace {

constexpr unsigned char DELETE_CHARACTER = 0x7f;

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

constexpr std::size_t HASHED_NAME_LENGTH = 32;

bool IsHashedName(std::string_view name) {
    return name.size() == HASHED_NAME_LENGTH && std::ranges::all_of(name, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

/// What this store writes is UTF-8 text without control characters but line breaks and tabs; a changed byte of the
/// ciphertext turns a whole block into noise, which is almost never that.
bool IsPlausibleText(std::string_view text) {
    return Unicode::IsValid(text) && std::ranges::none_of(text, [](char byte) {
               const auto code = static_cast<unsigned char>(byte);
               return (code < ' ' && byte != '\t' && byte != '\n' && byte != '\r') || code == DELETE_CHARACTER;
           });
}

/// A stored value that does not decipher into plausible text is damage to the file that holds it, so that the
/// preferences fall back to their previous version rather than hand it to a reader.
bool IsReadableValue(std::string_view name, std::string_view stored) {
    if (!IsHashedName(name))
        return true;
    try {
        return IsPlausibleText(Decipher(stored));
    } catch (const CryptoError&) {
        return false;
    } catch (const FormatException&) {
        // The keys are not set, as in a tool that reads no settings: that says nothing of the file.
        return true;
    }
}

[[maybe_unused]] const bool isValueCheckSet = (Preferences::SetValueCheck(&IsReadableValue), true);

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
