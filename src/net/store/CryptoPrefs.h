#pragma once

#include <string>
#include <string_view>

/// The engine's preferences under hashed names and with enciphered values. Features go through SaveData.
namespace Velk::CryptoPrefs {

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// A stored text that is no number reads as 0, and one that cannot be deciphered throws CryptoError.
int GetInt(std::string_view key, int defaultValue);
float GetFloat(std::string_view key, float defaultValue);
std::string GetString(std::string_view key, std::string_view defaultValue);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Deletes every preference, and saves.
void DeleteAll();
/// False when the preferences could not be written; they stay to be saved by the next Save.
bool Save();

} // namespace Velk::CryptoPrefs
