#pragma once

#include "assets/Priority.h"
#include "assets/bundles/Holder.h"
#include "assets/manifest/IManifest.h"

namespace Nivora::AssetBundles {

class AssetBundleLoaderImpl;
class PreDownloadContext;
struct AssetBundleLoaderConfig;

/// The current loader. Without one the counters answer as they say, and everything else throws.
namespace AssetBundleLoader {

/// Does nothing while there is a loader.
void Initialize(AssetBundleLoaderConfig config);
bool Initialized();
Handle<AssetBundleLoaderImpl> Current();

/// Whether bundles are opened and assets loaded without waiting a frame.
bool ForceSync();
void SetForceSync(bool forceSync);

/// Drops the manifest and begins to load that one. False when it is the current one already.
bool SetManifestVersion(const std::string& manifestName, const std::string& manifestVersion, uint32_t crc);
bool SetManifestVersion(const std::string& manifestVersion, uint32_t crc);
Ptr<AssetLoading<Ptr<IManifest>>> LoadManifest();

/// Succeeds, with a holder of the caller's own, once the bundle and all its dependencies are open.
Ptr<BundleLoading> Load(const std::string& name, Priority priority);
/// A holder of the caller's own when the bundle is open already, at once and without a request; none otherwise and
/// without a loader.
Ptr<Holder> FindLoaded(const std::string& name);
/// An empty hash stands for the manifest's version.
bool IsCached(const std::string& assetbundleName, const std::string& hashString = {});
/// Fetches the bundles and their dependencies into the cache, without opening them.
Ptr<PreDownloadContext> PreDownload(const std::vector<std::string>& names, Priority priority);
/// How many bytes that would fetch.
int64_t GetPreDownloadSize(const std::vector<std::string>& names);

void RemoveCache();
/// Aborts first.
void SafeRemoveCache(bool unloadAll);
/// Fails every pending load and unloads every bundle. Once it completes, there is no loader.
Ptr<Future<bool>> Abort(bool unloadAll);

// 0 without a loader.
int GetNumberOfProcessings();
int GetNumberOfDownloads(bool includeSchedules);
// -1 without a loader.
int GetLoadeds();
int GetTotalLoadCount();
int GetTotalUnloadCount();

} // namespace AssetBundleLoader

} // namespace Nivora::AssetBundles
