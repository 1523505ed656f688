/*
 * Runs the resource manager in tests against built content on disk, with file copies in place of
 * downloads. StartAssets puts the manager on a scene object kept across scenes, fills its set of
 * absent bundle names and runs frames until it is initialised. In its Init the manager fills the
 * raw file cache, finds the manifest's hash and starts with a configuration whose download method
 * copies from the bundle folder. Manager and download methods share one set of absent names.
 */
#include "support/services/Assets.h"

#include "assets/bundles/AssetBundleLoaderConfig.h"
#include "assets/download/DownloadExceptions.h"
#include "assets/download/DownloadMethod.h"
#include "assets/download/FileDownloader.h"
#include "assets/raw/RawAssetDownloader.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "support/engine/Frames.h"

#include <algorithm>
#include <memory>

namespace Testing {

namespace fs = std::filesystem;
using namespace Velk;

namespace {

/// Takes the URL for a path on this machine; a bundle named among the absent ones is not there.
class CopyMethod final : public FileDownload::DownloadMethod {
public:
    explicit CopyMethod(std::shared_ptr<const std::set<std::string>> absent) : m_Absent(std::move(absent)) {}

private:
    void Start() override { PrepareCache(*Downloader().Cache(), Info().RelativeFilePath); }
    void Finish() override {}

    bool IsAbsent() const {
        // A name matches anywhere in the relative path, so "fx" hides "fx/set" too.
        return std::ranges::any_of(*m_Absent, [this](const std::string& name) {
            return Info().RelativeFilePath.find(name) != std::string::npos;
        });
    }

    bool Downloading() override {
        // The URL is a file path with perhaps a query behind it. Without a '?', find gives npos
        // and substr keeps the whole.
        const fs::path source = Info().RequestUrl.substr(0, Info().RequestUrl.find('?'));
        if (!Files::Exists(source) || IsAbsent())
            throw FileDownload::FileDownloaderException("The built content has no bundle " + Info().RelativeFilePath);
        fs::copy_file(source, GetCreateFilePath());
        return false;
    }

    std::shared_ptr<const std::set<std::string>> m_Absent;
};

std::string LatestHash(const fs::path& bundles) {
    // The manifest name of an empty hash is the bare suffix, so what stands before it in a file
    // name is the hash.
    const std::string suffix = ResourceManager::GetManifestName("");
    for (const fs::directory_entry& entry : fs::directory_iterator(bundles)) {
        if (const std::string name = entry.path().filename().string(); name.ends_with(suffix))
            return name.substr(0, name.size() - suffix.size());
    }
    throw IoException("The built content has no manifest.");
}

class OfflineResourceManager final : public ResourceManager {
public:
    /// Filled once the manager has started: nothing is fetched before the manifest.
    std::shared_ptr<std::set<std::string>> Absent = std::make_shared<std::set<std::string>>();

private:
    void Init() override {
        const fs::path host = Directories::Content() / "host/assets";
        fs::create_directories(RawAssetDownloader::CacheDirectory());
        // skip_existing lets a later start reuse a filled cache, where a plain copy_file would
        // fail.
        for (const std::string& name : Files::List(host / "streaming"))
            fs::copy_file(host / "streaming" / name, RawAssetDownloader::CacheDirectory() / name,
                          fs::copy_options::skip_existing);

        const fs::path bundles = host / std::to_string(ASSETBUNDLE_VERSION) / PLATFORM_PREFIX;
        AssetBundles::AssetBundleLoaderConfig config = CreateConfig(bundles.string());
        // The lambda holds the shared pointer rather than a copy of the names, so those
        // StartAssets puts in after this still count.
        config.FileDownloaderConfig.Method = [absent = Absent] { return Make<CopyMethod>(absent); };
        Start(std::move(config), LatestHash(bundles));
    }
};

} // namespace

Handle<ResourceManager> StartAssets(std::set<std::string> absentBundles) {
    const Handle<SceneObject> object = SceneObject::Create("ResourceManager");
    object->KeepAcrossScenes();
    const Handle<OfflineResourceManager> manager = object->AddComponent<OfflineResourceManager>();
    *manager->Absent = std::move(absentBundles);
    // A false result means the wait ended without a manifest, so no caller gets a half-started
    // manager.
    if (!RunUntil([&] { return manager->IsInitialized(); }))
        throw InvalidOperationException("The manifest did not load.");
    return manager;
}

} // namespace Testing
