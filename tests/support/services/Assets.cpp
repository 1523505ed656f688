#include "support/services/Assets.h"

#include "assets/bundles/AssetBundleLoaderConfig.h"
#include "assets/download/DownloadExceptions.h"
#include "assets/download/DownloadMethod.h"
#include "assets/download/FileDownloader.h"
#include "assets/raw/RawAssetDownloader.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "support/engine/Frames.h"

namespace Testing {

namespace fs = std::filesystem;
using namespace Velk;

namespace {

/// Takes the URL for a path on this machine.
class CopyMethod final : public FileDownload::DownloadMethod {
    void Start() override { PrepareCache(*Downloader().Cache(), Info().RelativeFilePath); }
    void Finish() override {}

    bool Downloading() override {
        const fs::path source = Info().RequestUrl.substr(0, Info().RequestUrl.find('?'));
        if (!Files::Exists(source))
            throw FileDownload::FileDownloaderException("The built content has no bundle " + Info().RelativeFilePath);
        fs::copy_file(source, GetCreateFilePath());
        return false;
    }
};

std::string LatestHash(const fs::path& bundles) {
    const std::string suffix = ResourceManager::GetManifestName("");
    for (const fs::directory_entry& entry : fs::directory_iterator(bundles)) {
        if (const std::string name = entry.path().filename().string(); name.ends_with(suffix))
            return name.substr(0, name.size() - suffix.size());
    }
    throw IoException("The built content has no manifest.");
}

class OfflineResourceManager final : public ResourceManager {
    void Init() override {
        const fs::path host = Directories::Content() / "host/assets";
        fs::create_directories(RawAssetDownloader::CacheDirectory());
        for (const std::string& name : Files::List(host / "streaming"))
            fs::copy_file(host / "streaming" / name, RawAssetDownloader::CacheDirectory() / name,
                          fs::copy_options::skip_existing);

        const fs::path bundles = host / std::to_string(ASSETBUNDLE_VERSION) / PLATFORM_PREFIX;
        AssetBundles::AssetBundleLoaderConfig config = CreateConfig(bundles.string());
        config.FileDownloaderConfig.Method = [] { return Make<CopyMethod>(); };
        Start(std::move(config), LatestHash(bundles));
    }
};

} // namespace

Handle<ResourceManager> StartAssets() {
    const Handle<SceneObject> object = SceneObject::Create("ResourceManager");
    object->KeepAcrossScenes();
    const Handle<ResourceManager> manager = object->AddComponent<OfflineResourceManager>();
    if (!RunUntil([&] { return manager->IsInitialized(); }))
        throw InvalidOperationException("The manifest did not load.");
    return manager;
}

} // namespace Testing
