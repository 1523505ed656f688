#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small values that last between runs, in one file of the data directory. Main thread only.
/// A damaged file is reported and set aside, and the store starts empty.
namespace Engine::Preferences {

bool HasKey(std::string_view key);
/// The fallback stands in for a value that is missing or of another kind.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

/// The text is UTF-8.
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changes, if any; a reset of the process does too. A failure is logged, and the next call tries again.
bool Save();
/// Drops unsaved changes and reads the file again, as a new run would.
void Reload();
std::filesystem::path FilePath();

} // namespace Engine::Preferences
