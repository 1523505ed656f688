/*
 * Takes the client from the server's latest bundle hash to a loaded manifest, then serves loads of
 * bundles, assets, scenes and raw files. Init leads through Start to DoInitialize, which sets
 * m_IsInitialized once the manifest is there. LoadRequest ties a bundle request to the loading
 * icon, the download display and error handling, while HoldRead and CountLoaded answer at once
 * from open bundles. m_CacheHolder keeps holders by bundle name until they are released. OnRelease
 * and AllCacheClear lower m_IsInitialized and abort an initialized loader.
 */
#include "assets/resources/ResourceManager.h"

#include "assets/bundles/AssetBundleLoader.h"
#include "assets/bundles/AssetBundleLoaderConfig.h"
#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "assets/bundles/HolderRoots.h"
#include "assets/download/DownloadCache.h"
#include "assets/manifest/CustomManifest.h"
#include "assets/manifest/CustomManifestWrapper.h"
#include "assets/predownload/AssetBatchDownloadList.h"
#include "assets/raw/RawAssetDownloader.h"
#include "assets/resources/DownloadDisplay.h"
#include "assets/resources/ResourceShell.h"
#include "assets/ui/SpriteAtlasLoader.h"
#include "assets/visual/VisualAssetDirector.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "net/api/ApiError.h"
#include "net/endpoints/BootApis.h"
#include "net/session/NetworkManager.h"
#include "net/session/NetworkSettings.h"
#include "net/session/SslVerifyer.h"

namespace Velk {

using namespace AssetBundles;

namespace {

// Added to the hash to name the manifest, and searched for in CustomUrlCreator to tell the
// manifest from other bundles.
constexpr const char* MANIFEST_SUFFIX = "_custom_manifest";
constexpr int AUTOMATIC_RETRIES = 1;
constexpr int GRANTED_RETRIES = 2;
/// From this failure of the manifest on, going back to the title may never mend it.
constexpr int MANIFEST_FAILURES_BEFORE_CACHE_CLEAR = 2;

/// Failures of the manifest since the client started or last loaded it.
int manifestFailures = 0;
const ProcessReset resetManifestFailures([] { manifestFailures = 0; });

Ptr<IManifest> ManifestCreator(const std::string& version, const Ptr<Holder>& holder) {
    using Manifest::CustomManifestDataAsset;
    // The default form is tried first. If that yields nothing, the bundle is searched for a custom
    // data asset, and null goes back when it has none.
    if (const Ptr<IManifest> plain = AssetBundleLoaderConfig::CreateDefaultManifest(version, holder))
        return plain;
    const auto data = holder->LoadAsset(CustomManifestDataAsset::ASSET_NAME).As<CustomManifestDataAsset>();
    return data ? Make<CustomManifestWrapper>(data->CreateManifest(version)) : nullptr;
}

/// What is wrong with the outcome of a bundle request, if anything.
Error CheckError(const Ptr<Holder>& holder, const Error& error) {
    // The error goes back as it came, empty when the bundle is open. No error and no open bundle,
    // which includes a null holder, still counts as a failure.
    if (error || (holder && holder->CheckAssetBundle()))
        return error;
    return InvalidOperationException("The bundle is not open.");
}

} // namespace

VELK_REGISTER(ResourceManager) {}

// m_VisualDirector stays empty here and is made in Start, so OnRelease can tell by it whether this
// manager started the loader.
ResourceManager::ResourceManager()
    : m_StockBatchDownloadList(Make<AssetBatchDownloadList>()), m_SpriteAtlasLoader(Make<SpriteAtlasLoader>()),
      m_DownloadDisplay(Make<DownloadDisplay>()), m_RawAssetDownloader(Make<RawAssetDownloader>()) {}

std::string ResourceManager::GetManifestName(const std::string& hash) {
    return hash + MANIFEST_SUFFIX;
}

// Splits by position: a hash that begins abcdef gives ab/cd/ef and then the rest. One below the
// minimum length gives an empty path.
std::string ResourceManager::GetHashedPath(const std::string& hash) {
    if (hash.size() < FileDownload::DownloadCache::MIN_VERSION_LENGTH)
        return {};
    return Format("{0}/{1}/{2}", hash.substr(0, 2), hash.substr(2, 2), hash.substr(4));
}

void ResourceManager::Init() {
    NetworkManager::I()
        ->Request(Make<BootAssetBundleApi>())
        ->ObserveSuccess(this,
                         [this](const Ptr<BootAssetBundleResponse>& response) {
                             const std::string baseUrl =
                                 NetworkSettings::GetHosts().GetAssetBaseUrl(ASSETBUNDLE_VERSION, PLATFORM_PREFIX);
                             Start(CreateConfig(baseUrl), response->AssetBundleLatestHash);
                         })
        ->ObserveFail(this, &ResourceManager::OnLatestHashFailed);
}

void ResourceManager::OnLatestHashFailed(const Error& error) {
    // Nothing can be loaded without the hash, so every way out leads back to the title: through the dialog that the
    // network manager showed, after a notice, or through one of ours for an error that has none.
    const auto* response = error.As<Net::ApiResponseException>();
    if (!response || response->IsTakenByCaller())
        return;
    const int type = response->Error()->Type;
    // A type with a dialog of its own gets nothing here, so that one failure does not raise two
    // dialogs.
    if (NetworkManager::IsNotificationErrorType(type))
        ResourceShell::Current()->BackToTitle();
    else if (!NetworkManager::HasDialogOfItsOwn(type))
        ResourceShell::Current()->AlertRequestFailure();
}

AssetBundleLoaderConfig ResourceManager::CreateConfig(const std::string& assetBaseUrl) {
    AssetBundleLoaderConfig config = AssetBundleLoaderConfig::CreateDefault(false);
    config.FileDownloaderConfig.CertificateHandler = SslVerifyer::ForAssets();
    config.Retry = Retry::AutoAndIntercept(AUTOMATIC_RETRIES, GRANTED_RETRIES,
                                           Retry::Question(this, &ResourceManager::NotifyRetryableErrorAction));
    config.BundleExt = "";
    config.PlatformPrefix = PlatformPrefix() + "/";
    config.StreamingAssetsPrefix = "assets/";
    config.AssetBaseUrl = assetBaseUrl;
    config.ManifestCreator = &ManifestCreator;
    // assetBaseUrl is copied, as the function lives on in the config after this call. The manifest
    // keeps its name in the address and carries the hash as the v query; other bundles are
    // addressed by their hash, cut up by GetHashedPath.
    config.CustomUrlCreator = [assetBaseUrl](const std::string& path, const std::string& hash) {
        const bool isManifest = path.find(MANIFEST_SUFFIX) != std::string::npos;
        return isManifest ? JoinPath(assetBaseUrl, path) + "?v=" + hash : JoinPath(assetBaseUrl, GetHashedPath(hash));
    };
    return config;
}

void ResourceManager::Start(AssetBundleLoaderConfig config, const std::string& latestHash) {
    m_AssetBundleLatestHash = latestHash;
    // The order matters: the loader is initialized before it is given a manifest version, and has
    // the version before DoInitialize loads the manifest.
    AssetBundleLoader::Initialize(std::move(config));
    AssetBundleLoader::SetManifestVersion(GetManifestName(latestHash), 0);
    SpriteAtlasLoader::Register();
    m_VisualDirector = Make<VisualAssetDirector>();
    StartRoutine(DoInitialize());
}

Routine ResourceManager::DoInitialize() {
    const auto loading = AssetBundleLoader::LoadManifest();
    co_await loading;
    // An abort raises no dialog, and full storage is not counted as a manifest failure. Other
    // errors are: the first makes the count 1 and brings the plain alert, the second makes it 2
    // and brings AlertManifestFailureOrCacheClear.
    if (loading->IsSucceeded()) {
        m_Manifest = loading->GetValue();
        // Entries record whether the manifest listed their bundle, so those made under an earlier
        // manifest are dropped.
        m_HeldAssets.Clear();
        m_IsInitialized = true;
        manifestFailures = 0;
    } else if (ResourceShell::IsStorageFull(loading->GetError())) {
        ResourceShell::Current()->AlertManifestFailureForSpace();
    } else if (!loading->GetError().Is<AbortLoadingException>()) {
        // The count lasts through the reboots that go back to the title, each of which loads the manifest anew.
        if (++manifestFailures >= MANIFEST_FAILURES_BEFORE_CACHE_CLEAR)
            ResourceShell::Current()->AlertManifestFailureOrCacheClear();
        else
            ResourceShell::Current()->AlertManifestFailure();
    }
}

void ResourceManager::OnRelease() {
    // Lowered first, so that load failures set off by the teardown below raise no alert.
    m_IsInitialized = false;
    m_HeldAssets.Clear();
    m_RawAssetDownloader->Dispose();
    if (!m_VisualDirector)
        return; // it never started, so the loader is not its own
    std::exchange(m_VisualDirector, nullptr)->Desotry();
    SpriteAtlasLoader::Unregister();
    if (AssetBundleLoader::Initialized())
        AssetBundleLoader::Abort(true);
}

bool ResourceManager::IsDownloading() const {
    return m_DownloadDisplay->IsRunning();
}

bool ResourceManager::IsExistsAssetBundle(const std::string& assetBundleName) const {
    return m_Manifest && m_Manifest->GetAssetBundleSize(assetBundleName) > 0;
}

Ptr<BundleLoading> ResourceManager::LoadRequest(const std::string& bundleName, Priority priority,
                                                const LoadOptions& options) {
    // Callers get a request that is already canceled rather than null; LoadScene tests IsCanceled
    // to fail its future.
    if (!AssetBundleLoader::Initialized()) {
        EngineLog::Info("[ResourceManager] 準備ができていないか、終了されました。");
        const auto canceled = Make<BundleLoading>();
        canceled->Cancel();
        return canceled;
    }

    ResourceShell::Current()->ShowLoadingIcon();
    if (options.isAutoRetry)
        m_AutoRetryAssetName.insert(bundleName);
    // Only for the display: the load's own transfers join these.
    if (AssetBundleLoader::Current()->HasValidManifest())
        m_DownloadDisplay->Watch(AssetBundleLoader::PreDownload({bundleName}, Priority::Normal));

    const Ptr<BundleLoading> request = AssetBundleLoader::Load(bundleName, priority);
    request->Observe(this, [this, bundleName, options](const Ptr<Holder>& holder, const Error& error) {
        ReactToBundle(bundleName, options, holder, error);
    });
    // Undoes the icon and the retry mark set above. It is attached to both completion and
    // abandonment, since either may end the request; extract takes out at most one entry for the
    // name.
    const Action<> cleanUp(this, [this, bundleName, isAutoRetry = options.isAutoRetry] {
        if (isAutoRetry)
            m_AutoRetryAssetName.extract(bundleName);
        ResourceShell::Current()->HideLoadingIcon();
    });
    request->onAbandoned = cleanUp;
    request->ObserveComplete(cleanUp);

    // Checked after the load has been asked for, so that its own transfers can be counted. A
    // display already running takes the context watched above into its next bar.
    if (!IsDownloading() && AssetBundleLoader::GetNumberOfDownloads(true) > 0)
        StartRoutine(m_DownloadDisplay->Run());
    if (m_IsPreDownloading && IsDownloading())
        EngineLog::Warning("事前ダウンロードとロードによるダウンロードが重複して走っています！");
    return request;
}

// Sorts the outcome into three: an open bundle is cached if asked, a failure goes to the caller's
// handler if there is one, and otherwise it is logged and passed to ImpossibleRetryAction.
void ResourceManager::ReactToBundle(const std::string& bundleName, const LoadOptions& options,
                                    const Ptr<Holder>& holder, const Error& error) {
    if (!CheckError(holder, error)) {
        // A holder of the cache's own, so that a release in the meantime cannot spoil the load.
        if (options.isCache)
            m_CacheHolder[bundleName].push_back(holder->GetRoot()->Duplicate());
    } else if (options.errorHandling) {
        options.errorHandling(holder, error);
    } else {
        EngineLog::Warning(Format("[ResourceManager] The bundle {0} could not be loaded: {1}", bundleName,
                                  CheckError(holder, error).ToString()));
        ImpossibleRetryAction();
    }
}

// Finds a bundle that is open already and starts no load, so null is an ordinary answer.
Ptr<ResourceManager::Holder> ResourceManager::LoadedHolder(const std::string& bundleName, const LoadOptions& options) {
    const Ptr<Holder> holder = AssetBundleLoader::FindLoaded(bundleName);
    if (!holder || !holder->CheckAssetBundle())
        return nullptr;
    if (options.isCache)
        m_CacheHolder[bundleName].push_back(holder->GetRoot()->Duplicate());
    return holder;
}

// Without an asset name the bundle alone is the result. Otherwise the index is asked first, and
// the fuller search, which feeds the index, comes on a miss.
HeldAssetIndex::Held ResourceManager::HoldRead(const AssetPathData& pathData, const TypeInfo& type) {
    if (pathData.AssetName.empty())
        return {LoadedHolder(pathData.AssetBundleName, {}), nullptr};
    if (HeldAssetIndex::Held held = m_HeldAssets.Hold(pathData, type); held.holder)
        return held;
    return HoldReadUnindexed(pathData, type);
}

// Follows HoldRead, but gives a count in place of a holder, and an index hit returns before one is
// looked up. A result with no bundle tells ResourceHolderLoader to load in the usual way.
HeldAssetIndex::Counted ResourceManager::CountLoaded(const AssetPathData& pathData, const TypeInfo& type) {
    HeldAssetIndex::Held held;
    if (pathData.AssetName.empty()) {
        held = {LoadedHolder(pathData.AssetBundleName, {}), nullptr};
    } else {
        if (HeldAssetIndex::Counted counted = m_HeldAssets.Count(pathData, type); counted.bundle)
            return counted;
        held = HoldReadUnindexed(pathData, type);
    }
    if (!held.holder)
        return {};
    // The holder lets go of its own count as it goes.
    return {AssetBundles::BundleCount(held.holder->GetRoot()), std::move(held.asset)};
}

HeldAssetIndex::Held ResourceManager::HoldReadUnindexed(const AssetPathData& pathData, const TypeInfo& type) {
    const Ptr<Holder> holder = LoadedHolder(pathData.AssetBundleName, {});
    if (!holder)
        return {};
    // Finds an asset that has been read already; for one that has not, nothing is indexed and the
    // result is empty.
    FoundAsset found = holder->FindReadAsset(pathData.AssetName, type);
    if (!found.object)
        return {};
    m_HeldAssets.Add(pathData, type, holder->GetRoot(), found.object, found.owner,
                     IsExistsAssetBundle(pathData.AssetBundleName));
    return {holder, std::move(found.object)};
}

Error ResourceManager::AssetError(const AssetPathData& pathData, const Ptr<Object>& asset, const Error& error) {
    // An outcome with neither asset nor error is turned into an error here, so AwaitAsset hands on
    // one or the other.
    if (asset || error)
        return error;
    return LoadAssetBundleException(pathData.AssetBundleName, "no such asset: " + pathData.AssetName);
}

void ResourceManager::AwaitAsset(const Ptr<Holder>& holder, const AssetPathData& pathData,
                                 AssetBundles::AssetLoading<Ptr<Object>>& asset, const AssetCallback& done) {
    // The callback's copy of holder keeps the bundle from being released while the asset is read.
    asset.AddCompleted([pathData, holder, done](const Ptr<Object>& asset, const Error& error) {
        done(holder, asset, AssetError(pathData, asset, error));
    });
}

void ResourceManager::LoadAsset(BundleLoading& request, const AssetPathData& pathData, const TypeInfo& type,
                                const AssetCallback& done) {
    // The type is kept by address, so it must outlive the request. With an empty asset name, done
    // gets the holder and no asset, and an error only if the bundle failed.
    request.AddCompleted([pathData, type = &type, done](const Ptr<Holder>& holder, const Error& bundleError) {
        if (const Error error = CheckError(holder, bundleError); error || pathData.AssetName.empty())
            return done(holder, nullptr, error);
        AwaitAsset(holder, pathData, *holder->LoadAssetAsync(pathData.AssetName, *type), done);
    });
}

Ptr<IFuture<bool>> ResourceManager::LoadScene(const AssetPathData& pathData, LoadSceneMode mode, bool,
                                              const ErrorHandling& errorHandling) {
    const auto future = Make<Future<bool>>();
    const auto request = LoadRequest(pathData.AssetBundleName, Priority::High, {.errorHandling = errorHandling});
    if (request->IsCanceled())
        future->Fail(AbortLoadingException(pathData.AssetBundleName));
    request->AddCompleted(
        [future, name = pathData.AssetName, mode](const Ptr<Holder>& holder, const Error& bundleError) {
            if (const Error error = CheckError(holder, bundleError))
                return future->Fail(error);
            // The future follows the scene, not the bundle: it succeeds once the scene itself has
            // loaded.
            holder->LoadSceneAsync(name, mode)->Observe([future](const Error& error) {
                error ? future->Fail(error) : future->Success(true);
            });
        });
    return future;
}

Ptr<IFuture<Ptr<SceneObject>>> ResourceManager::LoadUIPrefab(const std::string& prefabName) {
    m_SpriteAtlasLoader->LoadAsset(prefabName);
    if (const Ptr<SceneObject> layout = Resources::Load<SceneObject>("UI/Prefab/" + prefabName))
        return Future<Ptr<SceneObject>>::FromValue(layout);
    return Future<Ptr<SceneObject>>::FromError(Exception("UIのPrefabがロードできないException. " + prefabName));
}

Ptr<IFuture<std::string>> ResourceManager::LoadRawData(const std::string& fileName, bool isShowProgress) {
    const auto future = Make<Future<std::string>>();
    StartRoutine(DoLoadRawData(fileName, isShowProgress, future));
    return future;
}

Routine ResourceManager::DoLoadRawData(std::string fileName, bool isShowProgress, Ptr<IFuture<std::string>> future) {
    // The wait lets LoadRawData's caller take the future and attach to it before it is settled.
    co_await NextFrame();
    co_await m_RawAssetDownloader->Preload(fileName, isShowProgress, future);
}

void ResourceManager::ImpossibleRetryAction() const {
    // Silent until the manifest is in, as DoInitialize raises alerts of its own for a manifest
    // that fails.
    if (m_IsInitialized)
        ResourceShell::Current()->AlertLoadFailure();
}

// error must be an AssetBundleLoaderException, as the bundle's name is read from it. A bundle
// marked for automatic retry is tried again without a question; others are put to the player, with
// a count of offers per bundle that is raised before each one; before initialization the answer is
// no.
void ResourceManager::NotifyRetryableErrorAction(const Error& error, const Action<bool>& answer) const {
    const std::string& bundle = error.As<AssetBundleLoaderException>()->AssetBundleName();
    EngineLog::Info("[ResourceManager] Loading " + bundle + " failed and may be retried");
    if (m_AutoRetryAssetName.contains(bundle))
        answer(true);
    else if (m_IsInitialized)
        ResourceShell::Current()->OfferRetryAfter(
            error, ++m_OfferedRetries[bundle], [answer] { answer(true); },
            /*canCancel=*/true);
    else
        answer(false);
}

// Gives back one cached holder, so a bundle cached twice needs two calls. The entry goes with its
// last holder, which keeps a list found here from being empty when pop_back is called.
bool ResourceManager::Release(const std::string& assetBundleName) {
    const auto cached = m_CacheHolder.find(assetBundleName);
    if (cached == m_CacheHolder.end())
        return false;
    cached->second.pop_back();
    if (cached->second.empty())
        m_CacheHolder.erase(cached);
    return true;
}

void ResourceManager::RemoveWhatStandsForTheCacheFolder() {
    // The loader removes what its cache folder holds, and makes the folder again; a file in the folder's place stops
    // both, and every start after, so it goes first.
    const std::filesystem::path folder =
        AssetBundleLoaderConfig::CreateDefault(false).FileDownloaderConfig.RootDirectory;
    std::error_code error;
    // symlink_status does not follow links, so a link counts as standing in the folder's place
    // even if it points to a directory. If nothing is there, nothing is removed.
    if (std::filesystem::exists(std::filesystem::symlink_status(folder, error)) &&
        !std::filesystem::is_directory(std::filesystem::symlink_status(folder, error)))
        FileDownload::DownloadCache::RemoveDirectory(folder);
}

// With isRemoveCache false, the cached holders are released and the loader is aborted, but the
// removal steps are passed over.
void ResourceManager::AllCacheClear(bool isRemoveCache, const Action<>& onComplete) {
    EngineLog::Info("[ResourceManager] AllCacheClear & Abort !!");
    ReleaseAllCache();
    if (isRemoveCache)
        FileDownload::DownloadCache::RemoveDirectory(RawAssetDownloader::CacheDirectory());
    if (isRemoveCache)
        RemoveWhatStandsForTheCacheFolder();
    // With no loader to abort there is nothing to wait for, so onComplete runs before this
    // returns; otherwise it runs when the abort completes.
    if (!AssetBundleLoader::Initialized())
        return onComplete();
    m_IsInitialized = false;
    if (isRemoveCache)
        AssetBundleLoader::RemoveCache();
    AssetBundleLoader::Abort(true)->ObserveComplete(onComplete);
}

} // namespace Velk
