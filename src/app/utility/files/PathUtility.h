#pragma once

#include <string>
#include <string_view>

/// Paths that use "/" throughout, whatever the platform's own separator.

namespace Velk::PathUtility {

std::string ReplaceDirectoryToAltDirectory(std::string_view text);
std::string GetDirectoryNameWithReplaceSeparator(std::string_view path);
/// A rooted second path replaces the first.
std::string CombineWithReplaceSeparator(std::string_view path1, std::string_view path2);

} // namespace Velk::PathUtility
