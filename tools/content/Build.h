#pragma once

#include "content/SourceFiles.h"

namespace ContentBuilder {

/// The built-in resources alone, into <output>/resources.
void BuildResources(const SourceFiles& sources, const std::filesystem::path& output);
/// The resources, and the asset host's files in <output>/host.
void BuildEverything(const SourceFiles& sources, const std::filesystem::path& output);

/// Loads every built file as the game would, and returns what is wrong: one message for each bad file.
std::vector<std::string> Check(const std::filesystem::path& output);

} // namespace ContentBuilder
