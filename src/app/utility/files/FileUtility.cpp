/*
 * Walks a directory tree and collects the files whose name fits a wildcard and whose full path the
 * caller's filter accepts.
 */
#include "app/utility/files/FileUtility.h"

#include <filesystem>
#include <fnmatch.h>

namespace Velk::FileUtility {

std::vector<std::string> FindPathList(const std::string& directoryPath,
                                      const std::function<bool(const std::string&)>& filter,
                                      const std::string& pattern) {
    std::vector<std::string> paths;
    if (!std::filesystem::is_directory(directoryPath))
        return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directoryPath)) {
        // The pattern is tested against the bare file name, so "*.txt" finds "a/b.txt", while a
        // pattern that needs a slash finds nothing.
        if (!entry.is_regular_file() || fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) != 0)
            continue;
        std::string path = entry.path().string();
        if (!filter || filter(path))
            paths.push_back(std::move(path));
    }
    // The iterator's order is unspecified, so callers that need a fixed order must sort.
    return paths;
}

} // namespace Velk::FileUtility
