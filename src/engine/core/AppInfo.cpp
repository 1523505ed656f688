/*
 * Answers the package and version from macros, and the system and device from a new uname call
 * each time.
 */
#include "engine/core/AppInfo.h"

#include <sys/utsname.h>

namespace Engine::AppInfo {
namespace {

utsname DescribeSystem() {
    // Zeroed, so that a failed uname leaves empty texts.
    utsname system{};
    uname(&system);
    return system;
}

} // namespace

std::string PackageIdentifier() {
    return VELK_PACKAGE;
}

std::string Version() {
    return VELK_VERSION;
}

std::string OperatingSystem() {
    const utsname system = DescribeSystem();
    return std::string(system.sysname) + " " + system.release;
}

std::string DeviceModel() {
    return std::string("PC ") + DescribeSystem().machine;
}

} // namespace Engine::AppInfo
