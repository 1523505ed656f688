/*
 * Builds path strings with std::filesystem and passes each result through one separator
 * replacement.
 */
#include "app/utility/files/PathUtility.h"

#include <filesystem>

namespace Velk::PathUtility {

std::string ReplaceDirectoryToAltDirectory(std::string_view text) {
    std::string path(text);
    // Where the preferred separator already is "/", this changes nothing and a backslash stays.
    std::ranges::replace(path, static_cast<char>(std::filesystem::path::preferred_separator), '/');
    return path;
}

std::string GetDirectoryNameWithReplaceSeparator(std::string_view path) {
    return ReplaceDirectoryToAltDirectory(std::filesystem::path(path).parent_path().string());
}

std::string CombineWithReplaceSeparator(std::string_view path1, std::string_view path2) {
    // Appending an empty path would add a trailing separator, turning "a" into "a/".
    if (path2.empty())
        return ReplaceDirectoryToAltDirectory(path1);
    return ReplaceDirectoryToAltDirectory((std::filesystem::path(path1) / path2).string());
}

} // namespace Velk::PathUtility
