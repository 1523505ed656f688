#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// The engine's plain list of bundles, with no CRCs or sizes: a data asset, by convention "AssetBundleManifest".
class BundleManifest final : public Asset {
public:
    struct Entry {
        /// 128 bits as 32 hexadecimal digits.
        std::string hash;
        std::vector<std::string> dependencies;
    };

    std::vector<std::string> BundleNames() const;
    /// All zeros for an unknown bundle.
    std::string HashOf(const std::string& bundle) const;
    /// Direct and indirect ones, depth first, each once and never the bundle itself.
    std::vector<std::string> AllDependencies(const std::string& bundle) const;

    std::map<std::string, Entry> bundles;
};

} // namespace Engine
