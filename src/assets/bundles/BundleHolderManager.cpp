#include "assets/bundles/BundleHolderManager.h"

#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "assets/bundles/methods/HotReloading.h"

namespace Nivora::AssetBundles {

AssetBundleLoaderImpl& BundleRequestInfo::Loader() const {
    return m_Parent->Loader();
}

void BundleRequestInfo::StartLoading() {
    const LoadingMethodCreator& creator = Loader().Config().Method;
    const bool asksProxy = BundleRequestProxyHolder::IsAvailable() && !IsManifest;
    m_Method = asksProxy ? BundleRequestProxyHolder::WrapRequest(Name, creator) : creator.Create(Name);
    m_Method->Start(this);
}

bool BundleRequestInfo::Update() {
    return m_Method->Update();
}

Routine BundleRequestInfo::Abort() {
    return m_Method ? m_Method->Abort() : Routine();
}

void BundleRequestInfo::TriggerSuccess() {
    OnLoaded(m_Parent->SuccessRequest(*this, std::exchange(m_Bundle, nullptr), m_Method->GetDisposable()));
}

void BundleRequestInfo::TriggerError(const Error& error) {
    const Ptr<BundleRequestInfo> pinned = this;
    if (m_Parent && m_Parent->FailRequest(*this))
        OnError(error);
}

std::vector<Ptr<BundleRequestInfo>> LoadingQueue::GetAll() const {
    std::vector<Ptr<BundleRequestInfo>> occupied = m_Requests;
    std::erase(occupied, nullptr);
    return occupied;
}

void LoadingQueue::StartRequest(const Ptr<BundleRequestInfo>& request) {
    while (m_Requests[m_Cursor])
        m_Cursor = (m_Cursor + 1) % m_Requests.size();
    m_Requests[m_Cursor] = request;
    ++m_Current;
    request->StartLoading();
}

void LoadingQueue::Update() {
    for (const Ptr<BundleRequestInfo>& slot : m_Requests) {
        // A request that fails leaves its slot by itself.
        const Ptr<BundleRequestInfo> request = slot;
        if (request && request->Update() && Remove(*request))
            request->TriggerSuccess();
    }
}

bool LoadingQueue::Remove(const BundleRequestInfo& request) {
    const auto slot = std::ranges::find(m_Requests, &request, &Ptr<BundleRequestInfo>::Get);
    if (slot == m_Requests.end())
        return false;
    m_Cursor = slot - m_Requests.begin();
    --m_Current;
    *slot = nullptr;
    return true;
}

void LoadingQueue::Clear() {
    std::ranges::fill(m_Requests, nullptr);
    m_Current = 0;
}

int BundleHolderManager::GetNumberOfDownloads(bool includeSchedules) const {
    if (includeSchedules)
        return m_UncachedScheduledCount;
    return static_cast<int>(
        std::ranges::count_if(m_Loadings.GetAll(), [](const auto& request) { return !request->Cached; }));
}

std::vector<Ptr<BundleHolderRoot>> BundleHolderManager::GetAllHolders() const {
    std::vector<Ptr<BundleHolderRoot>> roots;
    for (const auto& [hash, root] : m_Loadeds)
        roots.push_back(root);
    return roots;
}

void BundleHolderManager::LoadBundle(const Wanted& wanted, const Action<Ptr<BundleHolderRoot>>& onLoaded,
                                     const Action<Error>& onError) {
    if (const auto scheduled = m_ScheduledForRequest.find(wanted.hash); scheduled != m_ScheduledForRequest.end()) {
        scheduled->second->OnLoaded.Add(onLoaded);
        scheduled->second->OnError.Add(onError);
        return ChangePriority(wanted.hash, wanted.priority);
    }
    if (const auto loaded = m_Loadeds.find(wanted.hash); loaded != m_Loadeds.end())
        return onLoaded(Ptr(loaded->second));

    const auto request = Make<BundleRequestInfo>(this);
    request->Name = wanted.name;
    request->Hash = wanted.hash;
    request->Path = m_Loader->CreateUrl(wanted.name, wanted.hash);
    request->Crc = wanted.crc;
    request->Priority = wanted.priority;
    request->SubPriority = m_CurrentSubPriority++;
    request->IsManifest = wanted.isManifest;
    request->Cached = m_Loader->IsCached(wanted.name, wanted.hash);
    request->OnLoaded = onLoaded;
    request->OnError = onError;
    m_ScheduledForRequest.emplace(wanted.hash, request);
    m_UncachedScheduledCount += request->Cached ? 0 : 1;
    m_RequestQueue.insert(request);
}

void BundleHolderManager::ChangePriority(const std::string& hash, Priority priority) {
    const auto scheduled = m_ScheduledForRequest.find(hash);
    if (scheduled == m_ScheduledForRequest.end())
        return;
    const Ptr<BundleRequestInfo>& request = scheduled->second;
    if (priority < request->Priority && m_RequestQueue.erase(request) != 0) {
        request->Priority = priority;
        request->SubPriority = m_CurrentSubPriority++;
        m_RequestQueue.insert(request);
    }
}

void BundleHolderManager::Update() {
    m_Loadings.Update();
    while (m_Loadings.HasCapacity() && !m_RequestQueue.empty() && !m_Loader->IsAborted())
        m_Loadings.StartRequest(m_RequestQueue.extract(m_RequestQueue.begin()).value());
    m_Loadings.Update();
    ProcessUnload();
}

Routine BundleHolderManager::Abort() {
    for (const auto& request : m_Loadings.GetAll())
        co_await request->Abort();
}

void BundleHolderManager::Clear() {
    m_Loadeds.clear();
    m_ScheduledForRequest.clear();
    m_UncachedScheduledCount = 0;
    m_RequestQueue.clear();
    m_Loadings.Clear();
}

Ptr<BundleHolderRoot> BundleHolderManager::SuccessRequest(const BundleRequestInfo& request, Ptr<Bundle> bundle,
                                                          Ptr<IDisposable> disposable) {
    Forget(request);
    return m_Loadeds[request.Hash] =
               Make<BundleHolderRoot>(request.Hash, std::move(bundle), m_Unloadings, std::move(disposable));
}

bool BundleHolderManager::FailRequest(const BundleRequestInfo& request) {
    if (!m_Loadings.Remove(request))
        return false;
    Forget(request);
    return true;
}

void BundleHolderManager::Forget(const BundleRequestInfo& request) {
    m_UncachedScheduledCount -= request.Cached ? 0 : 1;
    m_ScheduledForRequest.erase(request.Hash);
}

void BundleHolderManager::ProcessUnload() {
    for (const std::string& hash : m_Unloadings->Take()) {
        const auto loaded = m_Loadeds.find(hash);
        if (loaded != m_Loadeds.end() && loaded->second->RefCount() < 1)
            m_Loadeds.extract(loaded).mapped()->Unload(false);
    }
}

} // namespace Nivora::AssetBundles
