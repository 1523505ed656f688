/*
 * Counts references on two levels and queues what is no longer used. A HolderRoot stands for a
 * named request and owns one BundleHolder for its bundle and one for each dependency; each of
 * these is a reference on a shared BundleHolderRoot. The last release at either level only adds
 * the hash to an UnloadList. Clear then passes the release down from the first level to the
 * second, and Unload closes the bundle itself. Hot reload goes the same way down and comes back up
 * to the holders through a callback.
 */
#include "assets/bundles/HolderRoots.h"

#include "assets/bundles/Holder.h"
#include "assets/bundles/methods/HotReloading.h"

namespace Nivora::AssetBundles {

void UnloadList::Add(std::string hash) {
    const std::scoped_lock lock(m_Mutex);
    m_Hashes.push_back(std::move(hash));
}

std::vector<std::string> UnloadList::Take() {
    const std::scoped_lock lock(m_Mutex);
    // Leaves an empty list behind, so a hash added while the caller works through the result waits
    // for the next Take.
    return std::exchange(m_Hashes, {});
}

BundleHolderRoot::BundleHolderRoot(std::string hash, Ptr<Bundle> bundle, Ptr<UnloadList> unloadings,
                                   Ptr<IDisposable> disposable)
    : m_Hash(std::move(hash)), m_Bundle(std::move(bundle)), m_Unloadings(std::move(unloadings)),
      m_Disposable(std::move(disposable)) {}

Ptr<BundleHolder> BundleHolderRoot::Duplicate() {
    return Make<BundleHolder>(this);
}

void BundleHolderRoot::Release(bool unloadAll) {
    // The wish is stored before the count drops, so whoever handles the queued hash already sees
    // it. It is never reset: one release with true outweighs later ones with false.
    if (unloadAll)
        m_UnloadAll = true;
    if (m_RefCount.Release())
        m_Unloadings->Add(m_Hash);
}

void BundleHolderRoot::Unload(bool forceUnloadAll) {
    // Both members are emptied as they are used, so a second call does nothing. The bundle is
    // closed before the disposable is disposed.
    if (const auto bundle = std::exchange(m_Bundle, nullptr))
        bundle->Unload(m_UnloadAll || forceUnloadAll ? LoadedObjects::Destroy : LoadedObjects::Keep);
    if (const auto disposable = std::exchange(m_Disposable, nullptr))
        disposable->Dispose();
}

void BundleHolderRoot::HotReload(const std::string& name, Action<> callback) {
    BundleRequestProxyHolder::Proxy()->RequestBundle(name)->ObserveSuccess(
        this, [this, callback = std::move(callback)](const Bytes& bytes) { HandleHotReload(bytes, callback); });
}

void BundleHolderRoot::HandleHotReload(const Bytes& bytes, const Action<>& callback) {
    // The bundle may have been unloaded while the request was under way; a new one must not be
    // opened then.
    if (bytes.empty() || !m_Bundle)
        return;
    if (const Ptr<Bundle> fresh = Bundle::OpenMemory(bytes)) {
        // The new bundle is in place before the old one unloads, and the callback runs last, so
        // handlers load from the new one. If the bytes do not open, the old bundle stays.
        std::exchange(m_Bundle, fresh)->Unload();
        callback();
    }
}

void BundleHolder::Release(bool unloadAll) {
    if (!m_Released.exchange(true))
        m_Root->Release(unloadAll);
}

HolderRoot::HolderRoot(std::string name, std::string hash, Ptr<BundleHolder> mainHolder,
                       std::vector<Ptr<BundleHolder>> depHolders, Ptr<UnloadList> unloadList)
    : m_Name(std::move(name)), m_Hash(std::move(hash)), m_MainHolder(std::move(mainHolder)),
      m_DepHolders(std::move(depHolders)), m_UnloadList(std::move(unloadList)) {}

Ptr<Bundle> HolderRoot::GetAssetBundle() const {
    return m_MainHolder ? m_MainHolder->GetRoot()->GetBundle() : nullptr;
}

Ptr<Holder> HolderRoot::Duplicate() {
    return Make<Holder>(Ptr<HolderRoot>(this));
}

void HolderRoot::Release(bool unloadAll, bool unloadAllDepend) {
    if (unloadAll)
        m_UnloadAll = true;
    if (unloadAllDepend)
        m_UnloadAllDepend = true;
    if (m_RefCount.Release() && m_UnloadList)
        m_UnloadList->Add(m_Hash);
}

void HolderRoot::Clear() {
    if (const auto mainHolder = std::exchange(m_MainHolder, nullptr))
        mainHolder->Release(m_UnloadAll);
    // Dependencies need both flags. With unloadAll alone, the main bundle's objects are destroyed
    // and those of the dependencies are kept, unless another release asked otherwise.
    for (const auto& dependency : std::exchange(m_DepHolders, {}))
        dependency->Release(m_UnloadAll && m_UnloadAllDepend);
}

void HolderRoot::RegisterHotReload(Holder& holder) {
    if (!BundleRequestProxyHolder::IsAvailable())
        return;
    std::erase_if(m_HotReloadTargets, [](const Weak<Holder>& target) { return !target; });
    m_HotReloadTargets.emplace_back(&holder);
}

void HolderRoot::HotReload(const std::string& name) {
    if (m_MainHolder)
        m_MainHolder->GetRoot()->HotReload(name, {this, &HolderRoot::HandleReload});
}

void HolderRoot::HandleReload() {
    // Walks a copy, because a reload handler may create a holder, which changes the list through
    // RegisterHotReload.
    for (const Weak<Holder>& holder : std::vector(m_HotReloadTargets)) {
        if (holder)
            holder->HandleReload();
    }
}

} // namespace Nivora::AssetBundles
