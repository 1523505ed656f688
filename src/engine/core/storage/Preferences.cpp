#include "engine/core/storage/Preferences.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/format/Json.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/math/Math.h"

namespace Engine::Preferences {
namespace {

std::optional<Json> values;
bool isChanged = false;
Found found = Found::Good;
/// What the file last held that could be read, to be kept as the previous version at the next save.
std::optional<std::string> lastGood;
/// Not reset with the process: the game sets it once, as it loads.
ValueCheck valueCheck = nullptr;

const ProcessReset reset([] {
    Save();
    Reload();
});

void SetAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = path.string() + ".damaged-" + std::to_string(number);
    std::filesystem::rename(path, aside);
    EngineLog::Error("The preferences are damaged and were set aside as " + aside.string());
}

/// Whether something is stored at the path; throws IoException when that cannot be told, or it cannot be read.
bool IsStored(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error && error != std::errc::no_such_file_or_directory)
        throw IoException("Cannot open " + path.string() + ": " + error.message());
    return std::filesystem::exists(status);
}

/// Whether each stored text passes the value check.
bool AreValuesReadable(const Json& members) {
    if (valueCheck == nullptr)
        return true;
    for (const auto& [key, value] : members.AsObject()) {
        if (value.IsString() && !valueCheck(key, value.AsString())) {
            EngineLog::Warning("The preferences hold a value that cannot be read, under " + key);
            return false;
        }
    }
    return true;
}

/// The stored members, or none when the file is damaged; throws IoException when it cannot be read.
std::optional<Json> ReadMembers(const std::filesystem::path& path, std::string& text) {
    if (std::filesystem::is_directory(path))
        return std::nullopt;
    text = Files::ReadText(path);
    if (std::optional<Json> stored = Json::TryParse(text); stored && stored->IsObject() && AreValuesReadable(*stored))
        return stored;
    return std::nullopt;
}

/// The file's members; or, with the file set aside or missing, its previous version's.
Json ReadStored() {
    std::string text;
    const bool isStored = IsStored(FilePath());
    if (!isStored && !IsStored(PreviousFilePath()))
        return Json::Members();
    if (std::optional<Json> stored = isStored ? ReadMembers(FilePath(), text) : std::nullopt) {
        lastGood = std::move(text);
        return std::move(*stored);
    }
    if (isStored)
        SetAside(FilePath());
    if (IsStored(PreviousFilePath())) {
        if (std::optional<Json> previous = ReadMembers(PreviousFilePath(), text)) {
            EngineLog::Warning("The preferences were read from their previous version, " + PreviousFilePath().string());
            found = Found::PreviousOnly;
            lastGood = std::move(text);
            return std::move(*previous);
        }
        SetAside(PreviousFilePath());
    }
    found = Found::Damaged;
    return Json::Members();
}

Json ReadFile() {
    found = Found::Good;
    lastGood.reset();
    try {
        return ReadStored();
    } catch (const std::exception& error) {
        EngineLog::Error(std::string("The preferences cannot be read, and will not be written: ") + error.what());
        found = Found::Unreadable;
        return Json::Members();
    }
}

Json& Values() {
    if (!values)
        values = ReadFile();
    return *values;
}

void Set(std::string_view key, Json value) {
    Json& stored = Values()[key];
    isChanged |= stored != value;
    stored = std::move(value);
}

} // namespace

bool HasKey(std::string_view key) {
    return Values().Contains(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = Values().Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const Json value = Values().Get(key);
    return value.IsInteger() ? Math::TruncateToInt(value.AsDouble()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json value = Values().Get(key);
    return value.IsNumber() ? value.AsFloat() : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}
void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    isChanged |= Values().Remove(key);
}

void DeleteAll() {
    Values() = Json::Members();
    isChanged = true;
}

namespace {

/// Keeps the last good contents as the previous version, then writes the new ones in the file's place.
void Write(const std::string& text) {
    if (lastGood && *lastGood != text)
        Files::WriteAtomically(PreviousFilePath(), *lastGood);
    Files::WriteAtomically(FilePath(), text);
    lastGood = text;
}

} // namespace

bool Save() {
    if (isChanged && HowFound() != Found::Unreadable)
        isChanged = !RunLogged(nullptr, [] { Write(Values().ToIndentedString()); });
    return !isChanged;
}

void Reload() {
    values.reset();
    isChanged = false;
}

std::filesystem::path FilePath() {
    return Directories::Data() / "preferences.json";
}

std::filesystem::path PreviousFilePath() {
    return Directories::Data() / "preferences.previous.json";
}

Found HowFound() {
    Values();
    return found;
}

void SetValueCheck(ValueCheck check) {
    valueCheck = check;
}

} // namespace Engine::Preferences
