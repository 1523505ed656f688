/*
 * Adapts the engine's bundle manifest to IManifest, copying the names at construction and asking
 * for hashes and dependencies on demand. FindAssetBundleVersion keeps its default and answers
 * null, so versions come from GetAssetBundleVersion.
 */
#pragma once

#include "assets/manifest/IManifest.h"
#include "engine/content/BundleManifest.h"

namespace Nivora::AssetBundles {

/// A view of the engine's own manifest, which has no CRCs or sizes.
class DefaultManifest final : public IManifest {
public:
    static constexpr const char* ASSET_NAME = "AssetBundleManifest";

    DefaultManifest(std::string version, Ptr<BundleManifest> manifest);

    const Ptr<BundleManifest>& AssetBundleManifest() const { return m_AssetBundleManifest; }

    const std::string& GetManifestVersion() const override { return m_Version; }
    const Names& GetAllAssetBundles() const override { return m_Names; }
    const Names& GetAllDependencies(const std::string& name) const override;
    bool Contains(const std::string& name) const override;
    std::string GetAssetBundleVersion(const std::string& name) const override;
    uint32_t GetAssetBundleCrc(const std::string&) const override { return 0; }
    int32_t GetAssetBundleSize(const std::string&) const override { return 0; }

private:
    std::string m_Version;
    Ptr<BundleManifest> m_AssetBundleManifest;
    // Must stay declared after m_AssetBundleManifest: members are initialised in this order, and
    // the constructor reads the names from there.
    Names m_Names;
    // Filled by GetAllDependencies, which is const.
    mutable std::unordered_map<std::string, Names> m_Dependencies;
};

} // namespace Nivora::AssetBundles
