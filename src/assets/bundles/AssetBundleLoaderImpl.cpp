#include "assets/bundles/AssetBundleLoaderImpl.h"

#include "assets/bundles/RequestInfo.h"
#include "assets/bundles/methods/HotReloading.h"

namespace Nivora::AssetBundles {

namespace {

std::string WithExtension(const std::string& name, const std::string& extension) {
    return name.ends_with(extension) ? name : name + extension;
}

} // namespace

Handle<AssetBundleLoaderImpl> AssetBundleLoaderImpl::Create(AssetBundleLoaderConfig config) {
    const auto loader = Make<AssetBundleLoaderImpl>(std::move(config));
    const Handle<SceneObject> object = SceneObject::Create("AssetBundleLoader");
    object->KeepAcrossScenes();
    object->Attach(loader);
    return loader;
}

AssetBundleLoaderImpl::AssetBundleLoaderImpl(AssetBundleLoaderConfig config)
    : m_Config(std::move(config)), m_Environment(BundleEnvironment::Create(m_Config.BundleEnvironmentType)),
      m_Downloader(Make<FileDownload::FileDownloader>(m_Config.FileDownloaderConfig)),
      m_HolderManager(Make<BundleHolderManager>(this, m_Config.Concurrency)),
      m_Retry(Make<RetryController>(this, m_Config.Retry)) {}

bool AssetBundleLoaderImpl::SetManifestVersion(const std::string& name, const std::string& version, uint32_t crc) {
    if (name == m_CurrentManifestName && version == m_CurrentManifestVersion)
        return false;
    // What a held asset's look-up found may now be found no longer.
    AssetStore::NoteChange();
    m_Manifest = nullptr;
    m_ManifestLoading = nullptr;
    m_CurrentManifestName = name;
    m_CurrentManifestVersion = version;
    m_CurrentManifestCrc = crc;
    LoadManifest();
    return true;
}

Ptr<AssetLoading<Ptr<IManifest>>> AssetBundleLoaderImpl::LoadManifest() {
    if (!m_Environment->RequireManifest())
        return Make<AssetLoading<Ptr<IManifest>>>(Ptr<IManifest>());
    if (!m_ManifestLoading)
        DoLoadManifest();
    return m_ManifestLoading;
}

void AssetBundleLoaderImpl::DoLoadManifest() {
    m_ManifestLoading = Make<AssetLoading<Ptr<IManifest>>>();
    LoadImpl(true, m_CurrentManifestName, Priority::High, 0)
        ->Observe(this, [this, loading = m_ManifestLoading](const Ptr<Holder>& holder, const Error& error) {
            error ? loading->Fail(error) : CreateManifest(*loading, holder);
        });
}

void AssetBundleLoaderImpl::CreateManifest(AssetLoading<Ptr<IManifest>>& loading, const Ptr<Holder>& holder) {
    Ptr<IManifest> manifest;
    Error failure = Exception("invalid manifest");
    try {
        manifest = m_Config.ManifestCreator(m_CurrentManifestName, holder);
    } catch (const std::exception&) {
        failure = Error::Current();
    }
    holder->Release(false, false);
    if (!manifest)
        return loading.Fail(failure);
    // Another version may have been set in the meantime.
    if (m_ManifestLoading == &loading) {
        m_Manifest = manifest;
        AssetStore::NoteChange();
    }
    loading.Success(manifest);
}

std::string AssetBundleLoaderImpl::CreateUrl(const std::string& path, const std::string& hash) const {
    return m_Config.CustomUrlCreator ? m_Config.CustomUrlCreator(path, hash)
                                     : m_Environment->CreateUrl(*this, path, hash);
}

bool AssetBundleLoaderImpl::IsCached(const std::string& name, const std::string& hash) const {
    if (!m_Environment->RequireManifest())
        return true;
    const std::string version = hash.empty() && m_Manifest ? GetAssetBundleVersion(name) : hash;
    return m_Downloader->Cache()->CheckCacheFileVersion(name, version);
}

bool AssetBundleLoaderImpl::IsPublished(const std::string& name) const {
    // A development proxy serves bundles by name, and the host only what the manifest lists.
    return !m_Environment->RequireManifest() || BundleRequestProxyHolder::IsAvailable() || m_Manifest->Contains(name);
}

Ptr<Holder> AssetBundleLoaderImpl::FindLoaded(const std::string& assetBundleName) const {
    if (IsAborted() || !m_Manifest)
        return nullptr;
    // Every load of an open bundle asks: the name and its version are copied only where they must be made.
    const bool isExtended = assetBundleName.ends_with(m_Config.BundleExt);
    const std::string extended = isExtended ? std::string() : assetBundleName + m_Config.BundleExt;
    const std::string& name = isExtended ? assetBundleName : extended;
    if (m_Environment->RequestEmptyHolder(name))
        return nullptr;
    // Only a published bundle, or one that the development proxy served, was loaded under its version.
    const std::string* version = m_Manifest->FindAssetBundleVersion(name);
    const auto loaded =
        version ? m_LoadedAssetBundles.find(*version) : m_LoadedAssetBundles.find(GetAssetBundleVersion(name));
    return loaded == m_LoadedAssetBundles.end() ? nullptr : loaded->second->Duplicate();
}

Ptr<BundleLoading> AssetBundleLoaderImpl::LoadImpl(bool isManifest, const std::string& assetBundleName,
                                                   Priority priority, int autoRetryCount) {
    const std::string name = WithExtension(assetBundleName, isManifest ? m_Config.ManifestExt : m_Config.BundleExt);
    if (IsAborted())
        return Make<BundleLoading>(Error(AbortLoadingException(name)));
    if (const Ptr<Holder> empty = m_Environment->RequestEmptyHolder(name))
        return Make<BundleLoading>(empty);
    if (!m_Manifest && !isManifest)
        return Make<BundleLoading>(Error(NoManifestException(name)));
    if (!isManifest && !IsPublished(name))
        return Make<BundleLoading>(Error(NotInManifestException(name)));

    const std::string hash = isManifest ? m_CurrentManifestVersion : GetAssetBundleVersion(name);
    if (const auto loaded = m_LoadedAssetBundles.find(hash); loaded != m_LoadedAssetBundles.end())
        return Make<BundleLoading>(loaded->second->Duplicate());

    const auto loading = Make<BundleLoading>();
    if (const auto scheduled = m_ScheduledToLoad.find(hash); scheduled != m_ScheduledToLoad.end()) {
        scheduled->second->Join(loading);
        if (priority < scheduled->second->Priority)
            ChangePriority(name, hash, priority);
    } else {
        const uint32_t crc = isManifest ? m_CurrentManifestCrc : m_Manifest->GetAssetBundleCrc(name);
        StartNewRequest({name, hash, crc, priority, isManifest}, autoRetryCount, loading);
    }
    return loading;
}

std::vector<std::string> AssetBundleLoaderImpl::DependenciesOf(const std::string& name) const {
    if (!m_Manifest)
        return {};
    std::vector<std::string> dependencies = m_Manifest->GetAllDependencies(name);
    std::erase(dependencies, name);
    return dependencies;
}

void AssetBundleLoaderImpl::StartNewRequest(const BundleHolderManager::Wanted& wanted, int autoRetryCount,
                                            Ptr<BundleLoading> loading) {
    const std::vector<std::string> dependencies = DependenciesOf(wanted.name);
    const auto request = Make<RequestInfo>(this, dependencies.size());
    request->Name = wanted.name;
    request->Hash = wanted.hash;
    request->Crc = wanted.crc;
    request->Priority = wanted.priority;
    request->AutoRetryCount = autoRetryCount;
    request->IsManifest = wanted.isManifest;
    request->Join(std::move(loading));
    m_ScheduledToLoad.emplace(wanted.hash, request);

    // The queue keeps the request, which must hear of its bundles even after it has failed.
    const Action<Error> onError = [request](const Error& error) { request->TriggerError(error); };
    m_HolderManager->LoadBundle(
        wanted, [request](const Ptr<BundleHolderRoot>& root) { request->TriggerMainBundle(root); }, onError);
    for (const std::string& name : dependencies) {
        m_HolderManager->LoadBundle(
            {name, GetAssetBundleVersion(name), m_Manifest->GetAssetBundleCrc(name), wanted.priority},
            [request](const Ptr<BundleHolderRoot>& root) { request->TriggerDepBundle(root); }, onError);
    }
}

void AssetBundleLoaderImpl::ChangePriority(const std::string& name, const std::string& hash, Priority priority) {
    m_HolderManager->ChangePriority(hash, priority);
    for (const std::string& dependency : DependenciesOf(name))
        m_HolderManager->ChangePriority(GetAssetBundleVersion(dependency), priority);
}

Ptr<HolderRoot> AssetBundleLoaderImpl::SuccessRequest(const RequestInfo& request, Ptr<BundleHolder> mainHolder,
                                                      std::vector<Ptr<BundleHolder>> depHolders) {
    ++m_TotalLoadCount;
    const auto root =
        Make<HolderRoot>(request.Name, request.Hash, std::move(mainHolder), std::move(depHolders), m_UnloadList);
    m_ScheduledToLoad.erase(root->Hash());
    AssetStore::NoteChange();
    return m_LoadedAssetBundles[root->Hash()] = root;
}

void AssetBundleLoaderImpl::FailRequest(const RequestInfo& request) {
    m_ScheduledToLoad.erase(request.Hash);
}

Ptr<Object> AssetBundleLoaderImpl::LoadAsset(const Ptr<Bundle>& bundle, const std::string& name,
                                             const TypeInfo& type) const {
    return m_Environment->LoadAsset(bundle, name, type);
}

Ptr<AssetLoading<Ptr<Object>>> AssetBundleLoaderImpl::LoadAssetAsync(const Ptr<Bundle>& bundle, const std::string& name,
                                                                     const TypeInfo& type) const {
    if (ForceSync)
        return Make<AssetLoading<Ptr<Object>>>(LoadAsset(bundle, name, type));
    return m_Environment->LoadAssetAsync(bundle, name, type);
}

FoundAsset AssetBundleLoaderImpl::LoadReadAsset(const Ptr<Bundle>& bundle, const std::string& name,
                                                const TypeInfo& type) const {
    return m_Environment->LoadReadAsset(bundle, name, type);
}

Ptr<AssetLoading<bool>> AssetBundleLoaderImpl::LoadSceneAsync(const Ptr<Holder>& holder, const std::string& name,
                                                              LoadSceneMode mode) const {
    const auto loading = m_Environment->LoadSceneAsync(holder, name, mode);
    return ForceSync ? Make<AssetLoading<bool>>(true) : loading;
}

void AssetBundleLoaderImpl::AfterFrameStep() {
    if (IsAborted())
        return;
    HotReloadDirtyBundles();
    ProcessUnload();
    m_HolderManager->Update();
}

void AssetBundleLoaderImpl::HotReloadDirtyBundles() {
    if (!BundleRequestProxyHolder::IsAvailable())
        return;
    for (const std::string& dirty : BundleRequestProxyHolder::Proxy()->GetDirtyBundles()) {
        const std::string name = WithExtension(dirty, m_Config.BundleExt);
        const auto loaded =
            std::ranges::find_if(m_LoadedAssetBundles, [&](const auto& entry) { return entry.second->Name() == name; });
        if (loaded != m_LoadedAssetBundles.end())
            loaded->second->HotReload(name);
    }
}

void AssetBundleLoaderImpl::ProcessUnload() {
    for (const std::string& hash : m_UnloadList->Take()) {
        if (const auto loaded = m_LoadedAssetBundles.find(hash); loaded != m_LoadedAssetBundles.end()) {
            if (loaded->second->RefCount() > 0)
                continue;
            m_LoadedAssetBundles.extract(loaded).mapped()->Clear();
            AssetStore::NoteChange();
        }
        ++m_TotalUnloadCount;
    }
}

Ptr<Future<bool>> AssetBundleLoaderImpl::Abort(bool unloadAll) {
    if (!m_Abort) {
        m_Abort = Make<Future<bool>>();
        AssetStore::NoteChange();
        // Not on this component, whose scene object may be on its way out already.
        RoutineHost::Global().Start(DoAbort(unloadAll), this);
    }
    return m_Abort;
}

Routine AssetBundleLoaderImpl::DoAbort(bool unloadAll) {
    // Before the downloader, so that every caller hears of the abort and none of a failed download.
    for (const auto& [hash, request] : std::exchange(m_ScheduledToLoad, {}))
        request->ForceFail(AbortLoadingException(request->Name));
    m_Retry->Abort();
    m_Downloader->Abort();
    co_await m_HolderManager->Abort();

    m_LoadedAssetBundles.clear();
    AssetStore::NoteChange();
    const std::vector<Ptr<BundleHolderRoot>> roots = m_HolderManager->GetAllHolders();
    m_HolderManager->Clear();
    for (const auto& root : roots)
        root->Unload(unloadAll);
    m_UnloadList->Take();
    Destroy(GetSceneObject());
    m_Abort->Success(true);
}

void AssetBundleLoaderImpl::WhenDestroyed() {
    // Without an abort, the world is ending, and nobody is left to be told.
    AssetStore::NoteChange();
    m_HolderManager->Clear();
    m_Downloader->Abort();
}

} // namespace Nivora::AssetBundles
