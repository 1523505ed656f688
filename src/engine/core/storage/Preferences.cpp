#include "engine/core/storage/Preferences.h"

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

Json ReadFile() {
    const std::filesystem::path path = FilePath();
    if (Files::Exists(path)) {
        if (std::optional<Json> stored = Json::TryParse(Files::ReadText(path)); stored && stored->IsObject())
            return std::move(*stored);
        SetAside(path);
    }
    return Json::Members();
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

bool Save() {
    if (isChanged)
        isChanged = !RunLogged(nullptr, [] { Files::WriteAtomically(FilePath(), Values().ToIndentedString()); });
    return !isChanged;
}

void Reload() {
    values.reset();
    isChanged = false;
}

std::filesystem::path FilePath() {
    return Directories::Data() / "preferences.json";
}

} // namespace Engine::Preferences
