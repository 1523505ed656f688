#pragma once

#include "engine/core/format/Json.h"

#include <filesystem>

/// The settings of the build (hosts, pins, keys) from the file given with --config: a JSON object with one section
/// for each system that needs any. Set before other threads start, and empty again after a reset of the process.
namespace Engine::Settings {

/// Throws, naming the file, when it cannot be read or is no JSON object.
void Load(const std::filesystem::path& file);
void SetSection(std::string_view name, Json section);

/// An empty object when there is no such section.
Json Section(std::string_view name);
/// A path that a setting holds: relative ones start at the folder of the settings file.
std::filesystem::path ResolvePath(const std::filesystem::path& path);

} // namespace Engine::Settings
