#pragma once

#include "assets/AssetPath.h"
#include "assets/Priority.h"
#include "assets/resources/HeldAssetIndex.h"
#include "assets/resources/ResourceHolder.h"
#include "framework/core/Singleton.h"

namespace Nivora::AssetBundles {
class IManifest;
struct AssetBundleLoaderConfig;
} // namespace Nivora::AssetBundles

namespace Velk {

class AssetBatchDownloadList;
class DownloadDisplay;
class PreDownloadList;
class RawAssetDownloader;
class SpriteAtlasLoader;
class VisualAssetDirector;

/// The game's one door to downloadable content. Nothing may load before IsInitialized.
///
///     const auto icon = ResourceManager::I()->Load<Sprite>(AssetPath::MonsterIcon::NameData(12));
///     co_await icon;
///
/// A bundle that fails to load shows the alert that leads to the title, unless the caller handles the error.
class ResourceManager : public Singleton<ResourceManager> {
public:
    using Holder = AssetBundles::Holder;
    using AssetPathData = AssetPath::AssetPathData;
    using ErrorHandling = Action<Ptr<Holder>, Error>;

    static constexpr const char* PLATFORM_PREFIX = "a";
    static constexpr int ASSETBUNDLE_VERSION = 1;

    ResourceManager();

    static std::string PlatformPrefix() { return PLATFORM_PREFIX; }
    static std::string GetManifestName(const std::string& hash);
    /// "ab/cd/efgh" for "abcdefgh"; empty for a hash that is too short.
    static std::string GetHashedPath(const std::string& hash);

    bool IsInitialized() const { return m_IsInitialized; }
    bool IsDownloading() const;
    bool IsPreDownloading() const { return m_IsPreDownloading; }
    /// Empty until the server has told it.
    const std::string& AssetBundleLatestHash() const { return m_AssetBundleLatestHash; }
    const Ptr<VisualAssetDirector>& VisualDirector() const { return m_VisualDirector; }
    bool IsExistsAssetBundle(const std::string& assetBundleName) const;

    /// The asset outlives its bundle, which only `isCache` keeps open, until Release. An empty asset name succeeds
    /// with none. With `isAutoRetry` a failed download is retried without asking the player.
    template <class T>
    Ptr<ResourceLoading<Ptr<T>>> Load(const AssetPathData& pathData, bool isCache = false,
                                      const ErrorHandling& errorHandling = {}, bool isAutoRetry = false) {
        return Begin<Ptr<T>>(pathData, TypeOf<T>(), {isCache, errorHandling, isAutoRetry},
                             [](const Ptr<Holder>&, const Ptr<Object>& asset) { return asset.As<T>(); });
    }
    /// `complete` gets none for every failure.
    template <class T>
    void Load(const AssetPathData& pathData, const Action<Ptr<T>>& complete, bool isCache,
              const ErrorHandling& errorHandling = {}) {
        Load<T>(pathData, isCache, errorHandling)->AddCompleted([complete](const Ptr<T>& asset, const Error&) {
            complete(asset);
        });
    }

    /// The holder keeps the bundle open.
    template <class T>
    Ptr<ResourceLoading<Ptr<ResourceHolder<T>>>> LoadHolder(const AssetPathData& pathData,
                                                            const ErrorHandling& errorHandling = {}) {
        return Begin<Ptr<ResourceHolder<T>>>(pathData, TypeOf<T>(), {.errorHandling = errorHandling},
                                             [](const Ptr<Holder>& holder, const Ptr<Object>& asset) {
                                                 return Make<ResourceHolder<T>>(holder, asset.As<T>());
                                             });
    }
    /// What LoadHolder would complete with at once, for an asset whose bundle is open and whose file was read before;
    /// none when the load has to go LoadHolder's way, which this has not started.
    template <class T>
    Ptr<ResourceHolder<T>> HoldLoaded(const AssetPathData& pathData) {
        return Wrap<T>(HoldRead(pathData, TypeOf<T>()));
    }
    /// HoldLoaded's asset with a count on its bundle in place of a holder, for an owner that lends no holder out.
    HeldAssetIndex::Counted CountLoaded(const AssetPathData& pathData, const TypeInfo& type);
    /// What CountLoaded gives for an asset that it or HoldLoaded gave before, of a bundle that the manifest lists,
    /// while no store, bundle or manifest has changed since: the manifest need not be asked again. None otherwise, and
    /// then nothing else was looked up.
    HeldAssetIndex::Counted CountListed(const AssetPathData& pathData, const TypeInfo& type) {
        return m_HeldAssets.Count(pathData, type, HeldAssetIndex::Listing::Listed);
    }
    /// `complete` gets none for every failure.
    template <class T>
    void LoadHolder(const AssetPathData& pathData, const Action<Ptr<ResourceHolder<T>>>& complete,
                    const ErrorHandling& errorHandling) {
        LoadHolder<T>(pathData, errorHandling)
            ->AddCompleted([complete](const Ptr<ResourceHolder<T>>& holder, const Error&) { complete(holder); });
    }

    /// A load that never troubles the player.
    template <class T>
    Ptr<Future<Ptr<T>>> TryLoad(const AssetPathData& pathData, bool isCache = false) {
        const auto future = Make<Future<Ptr<T>>>();
        Load<T>(
            pathData, isCache, [](const Ptr<Holder>&, const Error&) {}, true)
            ->AddCompleted([future](const Ptr<T>& asset, const Error& error) {
                error ? future->Fail(error) : future->Success(asset);
            });
        return future;
    }

    /// A scene's bundle is never cached.
    Ptr<IFuture<bool>> LoadScene(const AssetPathData& pathData, LoadSceneMode mode, bool isCache = false,
                                 const ErrorHandling& errorHandling = {});
    /// From the built-in resources under "UI/Prefab/".
    Ptr<IFuture<Ptr<SceneObject>>> LoadUIPrefab(const std::string& prefabName);
    /// Succeeds with the file's local path.
    Ptr<IFuture<std::string>> LoadRawData(const std::string& fileName, bool isShowProgress);

    bool IsLoadCache(const std::string& assetBundleName) const { return m_CacheHolder.contains(assetBundleName); }
    /// Undoes one load with `isCache`. False when there was none.
    bool Release(const std::string& assetBundleName);
    bool Release(const AssetPathData& pathData) { return Release(pathData.AssetBundleName); }
    void ReleaseAllCache() { m_CacheHolder.clear(); }
    /// Ends the manager's use, for a reboot. `isRemoveCache` deletes the downloaded files too.
    void AllCacheClear(bool isRemoveCache, const Action<>& onComplete);

    // How many bytes are still to be fetched, dependencies included.
    int64_t GetDownloadSize(const PreDownloadList& list) const;
    int64_t GetDownloadSize(const AssetBatchDownloadList& list) const;
    int64_t GetDownloadSize(const std::vector<AssetPathData>& paths) const;
    int64_t GetDownloadSize(const std::vector<std::string>& names) const;
    int64_t GetRawFileDownloadSize(const std::vector<std::string>& names) const;

    /// Fetches what is missing, and retries until it is there. Pre-downloads that have to wait for a running one are
    /// merged into the first of them; the others then end without calling back.
    Routine PreDownload(Ptr<AssetBatchDownloadList> list, Priority priority, bool isShowProgress, Action<> onStart = {},
                        Action<> onComplete = {}, bool isShowConfirmDialog = false);
    Routine PreDownload(std::vector<AssetPathData> paths, Priority priority, bool isShowProgress, Action<> onStart = {},
                        bool showConfirm = false);

protected:
    /// Asks the server for the latest hash, and then starts.
    void Init() override;
    void OnLatestHashFailed(const Error& error);
    void OnRelease() override;

    AssetBundles::AssetBundleLoaderConfig CreateConfig(const std::string& assetBaseUrl);
    void Start(AssetBundles::AssetBundleLoaderConfig config, const std::string& latestHash);

private:
    struct LoadOptions {
        bool isCache = false;
        ErrorHandling errorHandling = {};
        bool isAutoRetry = false;
    };
    using AssetCallback = Action<Ptr<Holder>, Ptr<Object>, Error>;

    /// `wrap` makes the result of the holder and the asset.
    template <class Result>
    Ptr<ResourceLoading<Result>> Begin(const AssetPathData& pathData, const TypeInfo& type, const LoadOptions& options,
                                       auto wrap) {
        const auto finish = [](const Ptr<ResourceLoading<Result>>& result, auto wrap) {
            return [result, wrap](const Ptr<Holder>& holder, const Ptr<Object>& asset, const Error& error) {
                error ? result->Fail(error) : result->Success(wrap(holder, asset));
            };
        };
        if (const Ptr<Holder> holder = LoadedHolder(pathData.AssetBundleName, options)) {
            // An open bundle answers at once, unless the asset's file has yet to be read.
            const auto result = Make<ResourceLoading<Result>>(nullptr);
            if (pathData.AssetName.empty()) {
                result->Success(wrap(holder, nullptr));
                return result;
            }
            if (const Ptr<Object> read = holder->LoadReadAsset(pathData.AssetName, type)) {
                result->Success(wrap(holder, read));
                return result;
            }
            const auto done = finish(result, wrap);
            const auto asset = holder->LoadAssetAsync(pathData.AssetName, type);
            if (asset->IsCompleted())
                done(holder, asset->GetValue(), AssetError(pathData, asset->GetValue(), asset->GetError()));
            else
                AwaitAsset(holder, pathData, *asset, done);
            return result;
        }
        const auto request = LoadRequest(pathData.AssetBundleName, Priority::Normal, options);
        const auto result = Make<ResourceLoading<Result>>(request);
        if (request->IsCanceled())
            result->Cancel();
        LoadAsset(*request, pathData, type, finish(result, wrap));
        return result;
    }

    template <class T>
    static Ptr<ResourceHolder<T>> Wrap(HeldAssetIndex::Held held) {
        if (!held.holder)
            return nullptr;
        return Make<ResourceHolder<T>>(std::move(held.holder), held.asset.template As<T>());
    }
    /// HoldLoaded's holder and asset, found in the index of those held before or else indexed.
    HeldAssetIndex::Held HoldRead(const AssetPathData& pathData, const TypeInfo& type);
    /// HoldRead's way for a named asset that the index lacks: found in its open bundle's read files, and then indexed.
    HeldAssetIndex::Held HoldReadUnindexed(const AssetPathData& pathData, const TypeInfo& type);
    /// A holder of an open bundle, kept by the cache too when the options ask; none when it is not open.
    Ptr<Holder> LoadedHolder(const std::string& bundleName, const LoadOptions& options);
    /// The asset's error, or that the bundle lacks the asset.
    static Error AssetError(const AssetPathData& pathData, const Ptr<Object>& asset, const Error& error);
    static void AwaitAsset(const Ptr<Holder>& holder, const AssetPathData& pathData,
                           AssetBundles::AssetLoading<Ptr<Object>>& asset, const AssetCallback& done);
    static void LoadAsset(AssetBundles::BundleLoading& request, const AssetPathData& pathData, const TypeInfo& type,
                          const AssetCallback& done);
    Ptr<AssetBundles::BundleLoading> LoadRequest(const std::string& bundleName, Priority priority,
                                                 const LoadOptions& options);
    void ReactToBundle(const std::string& bundleName, const LoadOptions& options, const Ptr<Holder>& holder,
                       const Error& error);
    void ImpossibleRetryAction() const;
    void NotifyRetryableErrorAction(const Error& error, const Action<bool>& answer) const;
    /// A file, or anything but a folder, where the download cache's folder should be.
    static void RemoveWhatStandsForTheCacheFolder();
    Routine DoInitialize();
    Routine DoLoadRawData(std::string fileName, bool isShowProgress, Ptr<IFuture<std::string>> future);

    Routine RunPreDownload(Ptr<AssetBatchDownloadList> list, Priority priority, bool isShowProgress, Action<> onStart,
                           bool showConfirm);
    Routine ShowConfirmDownloadDialog(int64_t size, bool isShowUI);
    Routine PreDownloadInternal(std::vector<std::string> bundleNames, Priority priority, bool isShowUI);

    bool m_IsInitialized = false;
    bool m_IsPreDownloading = false;
    std::string m_AssetBundleLatestHash;
    Ptr<AssetBundles::IManifest> m_Manifest;
    std::unordered_map<std::string, std::vector<Ptr<Holder>>> m_CacheHolder;
    /// Once for each such load that is under way.
    std::unordered_multiset<std::string> m_AutoRetryAssetName;
    /// How often the player was offered to retry the load of each bundle, in this run.
    mutable std::unordered_map<std::string, int> m_OfferedRetries;
    Ptr<AssetBatchDownloadList> m_StockBatchDownloadList;
    Ptr<SpriteAtlasLoader> m_SpriteAtlasLoader;
    Ptr<DownloadDisplay> m_DownloadDisplay;
    Ptr<RawAssetDownloader> m_RawAssetDownloader;
    Ptr<VisualAssetDirector> m_VisualDirector;
    HeldAssetIndex m_HeldAssets;
};

} // namespace Velk
