#pragma once

#include "assets/bundles/AssetBundleLoader.h"
#include "assets/bundles/AssetBundleLoaderConfig.h"
#include "assets/bundles/BundleHolderManager.h"
#include "assets/download/FileDownloader.h"

namespace Nivora::AssetBundles {

/// Loads bundles by name together with their dependencies. Its tables are keyed by version, not by name.
/// AssetBundleLoader describes the operations that it passes on.
class AssetBundleLoaderImpl final : public Component {
public:
    static Handle<AssetBundleLoaderImpl> Create(AssetBundleLoaderConfig config);
    explicit AssetBundleLoaderImpl(AssetBundleLoaderConfig config);

    const AssetBundleLoaderConfig& Config() const { return m_Config; }
    const BundleEnvironment& Environment() const { return *m_Environment; }
    FileDownload::FileDownloader& Downloader() const { return *m_Downloader; }
    const BundleHolderManager& HolderManager() const { return *m_HolderManager; }
    bool IsAborted() const { return static_cast<bool>(m_Abort); }

    int GetLoadeds() const { return static_cast<int>(m_LoadedAssetBundles.size()); }
    int TotalLoadCount() const { return m_TotalLoadCount; }
    int TotalUnloadCount() const { return m_TotalUnloadCount; }

    bool SetManifestVersion(const std::string& name, const std::string& version, uint32_t crc);
    Ptr<AssetLoading<Ptr<IManifest>>> LoadManifest();
    const Ptr<IManifest>& GetManifest() const { return m_Manifest; }
    bool HasValidManifest() const { return static_cast<bool>(m_Manifest); }
    /// Needs a manifest.
    std::string GetAssetBundleVersion(const std::string& path) const { return m_Manifest->GetAssetBundleVersion(path); }

    std::string CreateUrl(const std::string& path, const std::string& hash) const;
    bool IsCached(const std::string& name, const std::string& hash = {}) const;
    /// Whether a bundle of this name can be had at all: a name that the manifest lacks has no published file.
    bool IsPublished(const std::string& name) const;
    void DeleteCache(const std::string& name) const { m_Downloader->Cache()->DeleteCacheFile(name); }

    Ptr<BundleLoading> LoadBundle(const std::string& name, Priority priority) {
        return LoadImpl(false, name, priority, 0);
    }
    /// A holder of the caller's own for a bundle that is open with its dependencies; none otherwise. Nothing loads.
    Ptr<Holder> FindLoaded(const std::string& assetBundleName) const;
    Ptr<BundleLoading> LoadImpl(bool isManifest, const std::string& assetBundleName, Priority priority,
                                int autoRetryCount);
    Ptr<Future<bool>> Abort(bool unloadAll);

    // For holders.
    Ptr<Object> LoadAsset(const Ptr<Bundle>& bundle, const std::string& name, const TypeInfo& type) const;
    Ptr<AssetLoading<Ptr<Object>>> LoadAssetAsync(const Ptr<Bundle>& bundle, const std::string& name,
                                                  const TypeInfo& type) const;
    FoundAsset LoadReadAsset(const Ptr<Bundle>& bundle, const std::string& name, const TypeInfo& type) const;
    Ptr<AssetLoading<bool>> LoadSceneAsync(const Ptr<Holder>& holder, const std::string& name,
                                           LoadSceneMode mode) const;

    // For named requests.
    Ptr<HolderRoot> SuccessRequest(const RequestInfo& request, Ptr<BundleHolder> mainHolder,
                                   std::vector<Ptr<BundleHolder>> depHolders);
    void FailRequest(const RequestInfo& request);
    bool ScheduleRetry(const Error& error, const Ptr<RequestInfo>& request) {
        return m_Retry->ScheduleRetry(error, request);
    }

    bool ForceSync = false;

private:
    void AfterFrameStep() override;
    void WhenDestroyed() override;

    void DoLoadManifest();
    void CreateManifest(AssetLoading<Ptr<IManifest>>& loading, const Ptr<Holder>& holder);
    /// Without the bundle itself.
    std::vector<std::string> DependenciesOf(const std::string& name) const;
    void StartNewRequest(const BundleHolderManager::Wanted& wanted, int autoRetryCount, Ptr<BundleLoading> loading);
    void ChangePriority(const std::string& name, const std::string& hash, Priority priority);
    void HotReloadDirtyBundles();
    void ProcessUnload();
    Routine DoAbort(bool unloadAll);

    const AssetBundleLoaderConfig m_Config;
    const Ptr<BundleEnvironment> m_Environment;
    const Ptr<FileDownload::FileDownloader> m_Downloader;
    const Ptr<BundleHolderManager> m_HolderManager;
    const Ptr<RetryController> m_Retry;

    std::string m_CurrentManifestName;
    std::string m_CurrentManifestVersion;
    uint32_t m_CurrentManifestCrc = 0;
    Ptr<IManifest> m_Manifest;
    Ptr<AssetLoading<Ptr<IManifest>>> m_ManifestLoading;

    std::unordered_map<std::string, Ptr<HolderRoot>> m_LoadedAssetBundles;
    std::unordered_map<std::string, Ptr<RequestInfo>> m_ScheduledToLoad;
    const Ptr<UnloadList> m_UnloadList = Make<UnloadList>();
    int m_TotalLoadCount = 0;
    int m_TotalUnloadCount = 0;
    /// Set from the moment that an abort begins.
    Ptr<Future<bool>> m_Abort;
};

} // namespace Nivora::AssetBundles
