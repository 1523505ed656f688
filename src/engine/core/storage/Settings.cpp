#include "engine/core/storage/Settings.h"

#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Files.h"

namespace Engine::Settings {
namespace {

Json sections;
std::filesystem::path folder;

const ProcessReset reset(
    [] {
        sections = {};
        folder.clear();
    },
    ResetPhase::Services);

} // namespace

void Load(const std::filesystem::path& file) {
    // The parser's own message quotes the text around the fault, which may be a key.
    std::optional<Json> parsed = Json::TryParse(Files::ReadText(file));
    if (!parsed || !parsed->IsObject())
        throw FormatException(file.string() + " is not a valid JSON object");
    sections = std::move(*parsed);
    folder = std::filesystem::absolute(file).parent_path();
}

void SetSection(std::string_view name, Json section) {
    sections[name] = std::move(section);
}

Json Section(std::string_view name) {
    return sections.Get(name, Json::Members());
}

std::filesystem::path ResolvePath(const std::filesystem::path& path) {
    return folder / path;
}

} // namespace Engine::Settings
