#pragma once

#include "content/OutputFolder.h"

namespace ContentBuilder {

inline constexpr std::string_view ATLAS_FOLDER_SUFFIX = ".atlas/";

/// Replaces each SVG by a PNG and a sprite, and each atlas folder by one PNG, its sprites and their atlas.
FileMap ConvertArt(FileMap files, OutputFolder& cache);

} // namespace ContentBuilder
