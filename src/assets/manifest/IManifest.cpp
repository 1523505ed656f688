/*
 * Derives a version for an unlisted bundle from its name alone, as decimal digits.
 */
#include "assets/manifest/IManifest.h"

#include "engine/core/strings/Strings.h"

namespace Nivora::AssetBundles {

std::string IManifest::VersionOfUnknown(const std::string& name) {
    return std::to_string(Strings::StableHash(name));
}

} // namespace Nivora::AssetBundles
