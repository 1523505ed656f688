#pragma once

#include "assets/Priority.h"
#include "assets/bundles/HolderRoots.h"

namespace Nivora::AssetBundles {

class AssetBundleLoaderImpl;
class BundleHolderManager;
class LoadingMethod;

/// The load of one bundle file, be it asked for by name or as a dependency.
class BundleRequestInfo final : public Object {
public:
    explicit BundleRequestInfo(Weak<BundleHolderManager> parent) : m_Parent(std::move(parent)) {}

    AssetBundleLoaderImpl& Loader() const;
    std::string ToString() const override { return "BundleRequetsInfo(" + Name + ", " + Hash + ")"; }

    void StartLoading();
    /// True once its method has finished.
    bool Update();
    Routine Abort();

    void SetBundle(Ptr<Bundle> bundle) { m_Bundle = std::move(bundle); }
    void TriggerSuccess();
    void TriggerError(const Error& error);

    std::string Name;
    std::string Hash;
    /// The URL.
    std::string Path;
    uint32_t Crc = 0;
    // The key of the queue: not to be changed while it waits there.
    Nivora::Priority Priority = Nivora::Priority::Normal;
    int SubPriority = 0;
    bool IsManifest = false;
    /// Whether the file was in the cache when the request was made.
    bool Cached = false;

    Action<Ptr<BundleHolderRoot>> OnLoaded;
    Action<Error> OnError;

private:
    Weak<BundleHolderManager> m_Parent;
    Ptr<LoadingMethod> m_Method;
    Ptr<Bundle> m_Bundle;
};

using BundleRequestInfoPriorityComparer = RequestPriorityComparer;

/// The slots of the requests that are loading.
class LoadingQueue {
public:
    explicit LoadingQueue(int length) : m_Requests(length) {}

    bool HasCapacity() const { return m_Current < std::ssize(m_Requests); }
    int NumOfProcessings() const { return m_Current; }
    /// In slot order.
    std::vector<Ptr<BundleRequestInfo>> GetAll() const;

    void StartRequest(const Ptr<BundleRequestInfo>& request);
    void Update();
    /// False when it is in no slot.
    bool Remove(const BundleRequestInfo& request);
    void Clear();

private:
    std::vector<Ptr<BundleRequestInfo>> m_Requests;
    int m_Current = 0;
    /// Where the search for a free slot begins.
    std::size_t m_Cursor = 0;
};

/// Loads each bundle version once, a few at a time and the most urgent first, and keeps the open ones.
class BundleHolderManager final : public Object {
public:
    struct Wanted {
        std::string name;
        std::string hash;
        uint32_t crc = 0;
        Priority priority = Priority::Normal;
        bool isManifest = false;
    };

    BundleHolderManager(Handle<AssetBundleLoaderImpl> loader, int concurrency)
        : m_Loader(std::move(loader)), m_Loadings(concurrency) {}

    AssetBundleLoaderImpl& Loader() const { return *m_Loader; }
    int NumOfProcessings() const { return m_Loadings.NumOfProcessings(); }
    /// The loading requests, and with `includeSchedules` the waiting ones, whose files were not cached.
    int GetNumberOfDownloads(bool includeSchedules) const;
    std::vector<Ptr<BundleHolderRoot>> GetAllHolders() const;

    /// An open bundle is reported inside the call.
    void LoadBundle(const Wanted& wanted, const Action<Ptr<BundleHolderRoot>>& onLoaded, const Action<Error>& onError);
    /// Only makes a request that is still waiting more urgent; it goes behind the others of that priority.
    void ChangePriority(const std::string& hash, Priority priority);
    void Update();
    /// Ends the loading requests one after another, and leaves them in their slots.
    Routine Abort();
    void Clear();

private:
    friend class BundleRequestInfo;

    Ptr<BundleHolderRoot> SuccessRequest(const BundleRequestInfo& request, Ptr<Bundle> bundle,
                                         Ptr<IDisposable> disposable);
    /// False when the request had ended already.
    bool FailRequest(const BundleRequestInfo& request);
    void Forget(const BundleRequestInfo& request);
    void ProcessUnload();

    Handle<AssetBundleLoaderImpl> m_Loader;
    std::set<Ptr<BundleRequestInfo>, BundleRequestInfoPriorityComparer> m_RequestQueue;
    /// Waiting and loading requests by version.
    std::unordered_map<std::string, Ptr<BundleRequestInfo>> m_ScheduledForRequest;
    int m_UncachedScheduledCount = 0;
    std::unordered_map<std::string, Ptr<BundleHolderRoot>> m_Loadeds;
    LoadingQueue m_Loadings;
    const Ptr<UnloadList> m_Unloadings = Make<UnloadList>();
    int m_CurrentSubPriority = 0;
};

} // namespace Nivora::AssetBundles
