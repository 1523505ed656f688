#pragma once

#include <string>

/// What the application is and what it runs on.
namespace Engine::AppInfo {

std::string PackageIdentifier();
/// "1.2.3"
std::string Version();
/// "Linux 6.1.0"
std::string OperatingSystem();
std::string DeviceModel();

} // namespace Engine::AppInfo
