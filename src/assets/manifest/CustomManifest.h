#pragma once

#include "assets/manifest/IManifest.h"
#include "engine/scene/Asset.h"

namespace Nivora::AssetBundles::Manifest {

/// One published bundle.
struct BundleData {
    std::string Name;
    std::string Version;
    uint32_t Crc = 0;
    int32_t Size = 0;
    /// Into the dependency records; outside them for a bundle without dependencies.
    int32_t DependenciesIndex = -1;
};

/// The direct dependencies of one or more bundles.
struct BundleDataDependencies {
    /// Into the bundle records.
    std::vector<int32_t> m_NameIndices;
    mutable std::optional<IManifest::Names> AllDependenciesCache = {};
};

/// The game's manifest. Construction throws ArgumentException for a repeated name or an index outside the bundles.
class CustomManifest final : public IManifest {
public:
    CustomManifest(std::string version, std::vector<BundleData> data, std::vector<BundleDataDependencies> dependencies);

    /// Null for an unknown name.
    const BundleData* TryGetData(const std::string& name) const;
    /// Depth first, in the order of first visits.
    const Names& GetAllDependencies(const BundleDataDependencies& record) const;

    const std::string& GetManifestVersion() const override { return m_Version; }
    const Names& GetAllAssetBundles() const override;
    const Names& GetAllDependencies(const std::string& name) const override;
    bool Contains(const std::string& name) const override;
    std::string GetAssetBundleVersion(const std::string& name) const override;
    const std::string* FindAssetBundleVersion(const std::string& name) const override;
    uint32_t GetAssetBundleCrc(const std::string& name) const override;
    int32_t GetAssetBundleSize(const std::string& name) const override;

private:
    const BundleDataDependencies* DependenciesOf(const BundleData& bundle) const;

    const std::string m_Version;
    const std::vector<BundleData> m_Data;
    const std::vector<BundleDataDependencies> m_Dependencies;
    std::unordered_map<std::string_view, std::size_t> m_Dic;
    mutable Names m_Names;
};

/// The stored form of a CustomManifest.
class CustomManifestDataAsset : public Asset {
public:
    static constexpr const char* ASSET_NAME = "custom_manifest";

    const std::vector<BundleData>& Data() const { return m_Data; }
    const std::vector<BundleDataDependencies>& Dependencies() const { return m_Dependencies; }
    void SetData(std::vector<BundleData> data, std::vector<BundleDataDependencies> dependencies);
    virtual Ptr<IManifest> CreateManifest(std::string version) const;

private:
    VELK_REFLECT(CustomManifestDataAsset);

    std::vector<BundleData> m_Data;
    std::vector<BundleDataDependencies> m_Dependencies;
};

class DefaultCustomManifestDataAsset final : public CustomManifestDataAsset {};

} // namespace Nivora::AssetBundles::Manifest
