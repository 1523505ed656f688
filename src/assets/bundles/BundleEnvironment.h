#pragma once

#include "assets/bundles/Holder.h"
#include "engine/content/Bundle.h"

namespace Nivora::AssetBundles {

class AssetBundleLoaderImpl;

enum class BundleEnvironmentType {
    Network = 0,
    Editor = 1,
    StreamingAssets = 2
};

/// With one "/" between them. A path that begins with "/" replaces the base.
std::string JoinPath(std::string_view base, std::string_view path);

/// Where bundles come from, and how things are loaded out of them.
class BundleEnvironment : public Object {
public:
    /// Throws InvalidOperationException for a type that has no environment.
    static Ptr<BundleEnvironment> Create(BundleEnvironmentType type);

    virtual bool IsInitialized(const AssetBundleLoaderImpl& loader) const;
    /// A holder that stands for the bundle in place of loading it, or none.
    virtual Ptr<Holder> RequestEmptyHolder(const std::string& /*name*/) const { return nullptr; }
    virtual bool RequireManifest() const { return true; }
    virtual std::string GetManifestName(const AssetBundleLoaderImpl& loader, const std::string& hash) const;
    virtual std::string CreateUrl(const AssetBundleLoaderImpl& loader, const std::string& path,
                                  const std::string& hash) const = 0;

    virtual Ptr<Object> LoadAsset(const Ptr<Bundle>& bundle, const std::string& name, const TypeInfo& type);
    virtual Ptr<AssetLoading<Ptr<Object>>> LoadAssetAsync(const Ptr<Bundle>& bundle, const std::string& name,
                                                          const TypeInfo& type);
    /// What LoadAssetAsync would answer at once, for an asset whose file was read before, with the main asset of its
    /// file; none otherwise, which may also mean that the bundle lacks it. Nothing is read and nothing waits.
    virtual FoundAsset LoadReadAsset(const Ptr<Bundle>& bundle, const std::string& name, const TypeInfo& type);
    /// Keeps the holder until the scene has landed.
    virtual Ptr<AssetLoading<bool>> LoadSceneAsync(const Ptr<Holder>& holder, const std::string& name,
                                                   LoadSceneMode mode);

    /// The name itself when the bundle has no such scene.
    static std::string GetScenePath(const Bundle& bundle, const std::string& name);

protected:
    virtual void OnLoadAsset(const Ptr<Object>& /*asset*/) {}
};

class FileBundleEnvironment : public BundleEnvironment {};

/// The asset host.
class NetworkBundleEnvironment final : public FileBundleEnvironment {
public:
    std::string CreateUrl(const AssetBundleLoaderImpl& loader, const std::string& path,
                          const std::string& hash) const override;
};

/// The installed package.
class StreamingAssetBundleEnvironment : public FileBundleEnvironment {
public:
    std::string GetManifestName(const AssetBundleLoaderImpl& loader, const std::string& hash) const override;
    std::string CreateUrl(const AssetBundleLoaderImpl& loader, const std::string& path,
                          const std::string& hash) const override;
    virtual std::string GetStreamingAssetBaseUrl(const AssetBundleLoaderImpl& loader) const;
};

} // namespace Nivora::AssetBundles
