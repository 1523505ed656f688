#pragma once

#include "assets/bundles/BundleEnvironment.h"
#include "assets/bundles/Retry.h"
#include "assets/bundles/methods/LoadingMethod.h"
#include "assets/download/FileDownloaderConfig.h"
#include "assets/manifest/IManifest.h"

namespace Nivora::AssetBundles {

struct AssetBundleLoaderConfig {
    /// Complete but for AssetBaseUrl.
    static AssetBundleLoaderConfig CreateDefault(bool useCacheDir);
    /// None unless the bundle holds the engine's own manifest.
    static Ptr<IManifest> CreateDefaultManifest(const std::string& name, const Ptr<Holder>& holder);

    FileDownload::FileDownloaderConfig FileDownloaderConfig;
    /// How many bundles load at once.
    int Concurrency = 0;
    AssetBundles::Retry Retry = AssetBundles::Retry::Auto(3);
    // Appended to names that lack them.
    std::string BundleExt;
    std::string ManifestExt;
    std::string PlatformPrefix;
    std::string AssetBaseUrl;
    std::string StreamingAssetsPrefix;
    AssetBundles::BundleEnvironmentType BundleEnvironmentType = AssetBundles::BundleEnvironmentType::Network;
    LoadingMethodCreator Method = LoadingMethod::Default();
    /// Takes the manifest's name and its opened bundle.
    Func<Ptr<IManifest>(std::string, Ptr<Holder>)> ManifestCreator = &CreateDefaultManifest;
    /// Takes a path and a hash. When set, it builds every URL in place of the environment.
    Func<std::string(std::string, std::string)> CustomUrlCreator;
};

} // namespace Nivora::AssetBundles
