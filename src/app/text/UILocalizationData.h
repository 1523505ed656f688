#pragma once

namespace Velk::UILocalizationData {

/// The built-in layout to load for a path: its English variant, when it has one and that is the language.
std::string GetPrefabPath(const std::string& path);

} // namespace Velk::UILocalizationData
