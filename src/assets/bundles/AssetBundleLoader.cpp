/*
 * Keeps the one current loader and forwards the free functions to it. Initialize fills the slot,
 * and the completion of Abort empties it, after which Initialize can fill it again. Both tell
 * AssetStore of the change once the slot has its new value.
 */
#include "assets/bundles/AssetBundleLoader.h"

#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "assets/bundles/PreDownloadContext.h"
#include "framework/diagnostics/PerfSnapshot.h"

namespace Nivora::AssetBundles::AssetBundleLoader {

namespace {

// Stays set while an abort is pending, so Initialize still does nothing until that abort
// completes.
Handle<AssetBundleLoaderImpl> current;

using Nivora::Diagnostics::PerfSnapshotAttribute;
// These get the functions rather than numbers, and the functions answer -1 while there is no
// loader.
const PerfSnapshotAttribute loadeds("asset-bundle-loader", "CurrentLoadeds", "ロード済みバンドル数", &GetLoadeds);
const PerfSnapshotAttribute loads("asset-bundle-loader", "TotalLoadCount", "総ロード回数", &GetTotalLoadCount);
const PerfSnapshotAttribute unloads("asset-bundle-loader", "TotalUnloadCount", "総アンロード回数",
                                    &GetTotalUnloadCount);

} // namespace

void Initialize(AssetBundleLoaderConfig config) {
    // The config passed to a second call is dropped; the running loader keeps its own.
    if (current)
        return;
    current = AssetBundleLoaderImpl::Create(std::move(config));
    AssetStore::NoteChange();
}

bool Initialized() {
    return static_cast<bool>(current);
}

Handle<AssetBundleLoaderImpl> Current() {
    return current;
}

bool ForceSync() {
    return current->ForceSync;
}

void SetForceSync(bool forceSync) {
    current->ForceSync = forceSync;
}

bool SetManifestVersion(const std::string& manifestName, const std::string& manifestVersion, uint32_t crc) {
    return current->SetManifestVersion(manifestName, manifestVersion, crc);
}

bool SetManifestVersion(const std::string& manifestVersion, uint32_t crc) {
    // The version doubles as the manifest's name.
    return SetManifestVersion(manifestVersion, manifestVersion, crc);
}

Ptr<AssetLoading<Ptr<IManifest>>> LoadManifest() {
    return current->LoadManifest();
}

Ptr<BundleLoading> Load(const std::string& name, Priority priority) {
    return current->LoadBundle(name, priority);
}

Ptr<Holder> FindLoaded(const std::string& name) {
    return current ? current->FindLoaded(name) : nullptr;
}

bool IsCached(const std::string& assetbundleName, const std::string& hashString) {
    return current->IsCached(assetbundleName, hashString);
}

Ptr<PreDownloadContext> PreDownload(const std::vector<std::string>& names, Priority priority) {
    return AssetBundleLoaderBasePreDownloadExtensions::PreDownload(*current, names, priority);
}

int64_t GetPreDownloadSize(const std::vector<std::string>& names) {
    return AssetBundleLoaderBasePreDownloadExtensions::GetPreDownloadSize(*current, names);
}

// Clears the cache at once, without stopping the loads under way; SafeRemoveCache stops them
// first.
void RemoveCache() {
    current->Downloader().Cache()->RemoveCache();
}

void SafeRemoveCache(bool unloadAll) {
    // Fetched before the abort, because `current` may be empty by the time the callback runs. The
    // callback therefore holds the cache itself.
    const Ptr<FileDownload::DownloadCache> cache = current->Downloader().Cache();
    Abort(unloadAll)->ObserveComplete([cache] { cache->RemoveCache(); });
}

Ptr<Future<bool>> Abort(bool unloadAll) {
    const Handle<AssetBundleLoaderImpl> loader = current;
    const Ptr<Future<bool>> aborted = loader->Abort(unloadAll);
    aborted->ObserveComplete([loader] {
        // Two aborts of one loader may overlap. If the first completes and Initialize then makes a
        // new loader, the second must not clear that one, so only the loader that was aborted is
        // taken out.
        if (current == loader) {
            current = nullptr;
            AssetStore::NoteChange();
        }
    });
    return aborted;
}

int GetNumberOfProcessings() {
    return current ? current->HolderManager().NumOfProcessings() : 0;
}

int GetNumberOfDownloads(bool includeSchedules) {
    return current ? current->HolderManager().GetNumberOfDownloads(includeSchedules) : 0;
}

int GetLoadeds() {
    // -1 tells a missing loader from one that has no bundles open, which gives 0.
    return current ? current->GetLoadeds() : -1;
}

int GetTotalLoadCount() {
    return current ? current->TotalLoadCount() : -1;
}

int GetTotalUnloadCount() {
    return current ? current->TotalUnloadCount() : -1;
}

} // namespace Nivora::AssetBundles::AssetBundleLoader
