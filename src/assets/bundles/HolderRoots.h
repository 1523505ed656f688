#pragma once

#include "engine/content/Bundle.h"
#include <mutex>

namespace Nivora::AssetBundles {

class BundleHolder;
class Holder;

/// Any thread may count.
class ReferenceCount {
public:
    void AddRef() { ++m_Count; }
    /// True when that was the last reference.
    bool Release() { return m_Count.fetch_sub(1) == 1; }
    int Count() const { return m_Count; }

private:
    std::atomic<int> m_Count = 0;
};

/// The versions whose last reference has gone, until the end of the frame. Any thread may add to it.
class UnloadList final : public Object {
public:
    void Add(std::string hash);
    std::vector<std::string> Take();

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Hashes;
};

/// One open bundle, which several named requests may share.
class BundleHolderRoot final : public Object {
public:
    BundleHolderRoot(std::string hash, Ptr<Bundle> bundle, Ptr<UnloadList> unloadings, Ptr<IDisposable> disposable);

    const std::string& Hash() const { return m_Hash; }
    /// None once it is unloaded.
    const Ptr<Bundle>& GetBundle() const { return m_Bundle; }
    std::string ToString() const override { return "BundleHolderRoot(" + m_Hash + ")"; }

    Ptr<BundleHolder> Duplicate();
    void AddRef() { m_RefCount.AddRef(); }
    /// A wish to unload the loaded objects too is remembered.
    void Release(bool unloadAll);
    int RefCount() const { return m_RefCount.Count(); }
    void Unload(bool forceUnloadAll);

    /// Swaps the bundle for the proxy's, and then calls back.
    void HotReload(const std::string& name, Action<> callback);

private:
    void HandleHotReload(const Bytes& bytes, const Action<>& callback);

    const std::string m_Hash;
    Ptr<Bundle> m_Bundle;
    std::atomic<bool> m_UnloadAll = false;
    const Ptr<UnloadList> m_Unloadings;
    AssetBundles::ReferenceCount m_RefCount;
    Ptr<IDisposable> m_Disposable;
};

/// One reference to an open bundle.
class BundleHolder final : public Object {
public:
    explicit BundleHolder(Ptr<BundleHolderRoot> root) : m_Root(std::move(root)) { m_Root->AddRef(); }
    ~BundleHolder() override { Release(false); }

    const Ptr<BundleHolderRoot>& GetRoot() const { return m_Root; }
    void Release(bool unloadAll);

private:
    const Ptr<BundleHolderRoot> m_Root;
    std::atomic<bool> m_Released = false;
};

/// A completed named request: a bundle with all its dependencies.
class HolderRoot final : public Object {
public:
    /// Stands for a bundle without having one.
    explicit HolderRoot(std::string name) : m_Name(std::move(name)) {}
    HolderRoot(std::string name, std::string hash, Ptr<BundleHolder> mainHolder,
               std::vector<Ptr<BundleHolder>> depHolders, Ptr<UnloadList> unloadList);

    const std::string& Name() const { return m_Name; }
    const std::string& Hash() const { return m_Hash; }
    Ptr<Bundle> GetAssetBundle() const;
    /// Whether GetAssetBundle gives one, without a copy of it.
    bool HasAssetBundle() const { return m_MainHolder && m_MainHolder->GetRoot()->GetBundle(); }

    Ptr<Holder> Duplicate();
    void AddRef() { m_RefCount.AddRef(); }
    /// The wishes to unload loaded objects are remembered.
    void Release(bool unloadAll, bool unloadAllDepend);
    int RefCount() const { return m_RefCount.Count(); }
    /// Lets go of the bundles.
    void Clear();

    /// Only while the development proxy serves bundles; a holder that is gone is forgotten.
    void RegisterHotReload(Holder& holder);
    void HotReload(const std::string& name);

private:
    void HandleReload();

    const std::string m_Name;
    const std::string m_Hash;
    Ptr<BundleHolder> m_MainHolder;
    std::vector<Ptr<BundleHolder>> m_DepHolders;
    const Ptr<UnloadList> m_UnloadList;
    AssetBundles::ReferenceCount m_RefCount;
    std::atomic<bool> m_UnloadAll = false;
    std::atomic<bool> m_UnloadAllDepend = false;
    std::vector<Weak<Holder>> m_HotReloadTargets;
};

} // namespace Nivora::AssetBundles
