#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small values that last between runs, in one file of the data directory. Main thread only.
/// Each save first keeps the last good contents as the previous version beside the file. A damaged file is reported
/// and set aside, and the store falls back to the previous version, as it does when the file is missing while that
/// version is there, or else starts empty. A file or folder that
/// cannot be read is never written over.
namespace Engine::Preferences {

/// How the file was found when it was read.
enum class Found {
    Good,         ///< read, or nothing was stored yet
    PreviousOnly, ///< the file was damaged and set aside, and the previous version was read in its place
    Damaged,      ///< the file and its previous version were both damaged, set aside, and the store started empty
    Unreadable,   ///< it or its folder cannot be read, as without the right to; the store is empty and never saved
};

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
/// Where the previous good contents are kept.
std::filesystem::path PreviousFilePath();
/// Reads the file if that has not been done.
Found HowFound();

/// Whether a stored text can be read by whoever wrote it, as a value enciphered by the game's store; a file that holds
/// a text failing it counts as damaged, as one that does not parse. Set it before the file is first read.
using ValueCheck = bool (*)(std::string_view key, std::string_view value);
void SetValueCheck(ValueCheck check);

} // namespace Engine::Preferences
