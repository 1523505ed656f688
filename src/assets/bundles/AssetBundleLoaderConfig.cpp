#include "assets/bundles/AssetBundleLoaderConfig.h"

#include "assets/manifest/DefaultManifest.h"

namespace Nivora::AssetBundles {

AssetBundleLoaderConfig AssetBundleLoaderConfig::CreateDefault(bool useCacheDir) {
    AssetBundleLoaderConfig config;
    config.FileDownloaderConfig = FileDownload::FileDownloaderConfig::CreateDefault(useCacheDir);
    config.Concurrency = 5;
    config.BundleExt = ".ab";
    config.PlatformPrefix = "a/";
    return config;
}

Ptr<IManifest> AssetBundleLoaderConfig::CreateDefaultManifest(const std::string& name, const Ptr<Holder>& holder) {
    const auto manifest = holder->LoadAsset(DefaultManifest::ASSET_NAME).As<BundleManifest>();
    return manifest ? Make<DefaultManifest>(name, manifest) : nullptr;
}

} // namespace Nivora::AssetBundles
