#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Velk::FileUtility {

/// The files at any depth below a directory whose names match a wildcard pattern and whose paths pass the filter, if
/// there is one. A missing directory holds none.
std::vector<std::string> FindPathList(const std::string& directoryPath,
                                      const std::function<bool(const std::string&)>& filter = {},
                                      const std::string& pattern = "*");

} // namespace Velk::FileUtility
