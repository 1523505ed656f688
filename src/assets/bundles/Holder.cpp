/*
 * Forwards loads to the current AssetBundleLoader as long as this holder is unreleased, its root
 * still has a bundle and the loader is initialized; otherwise a load gives an empty result. Each
 * holder of a real root counts as one reference on it and gives that back once, by Release or by
 * the destructor. The bundle is looked up in the root at every call, so a hot reload is seen at
 * once.
 */
#include "assets/bundles/Holder.h"

#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "assets/bundles/HolderRoots.h"

namespace Nivora::AssetBundles {

Holder::Holder(Ptr<HolderRoot> root) : m_Root(std::move(root)) {
    m_Root->AddRef();
    m_Root->RegisterHotReload(*this);
}

// No reference is added here. The later release takes the count from 0 to -1, which does not pass
// for the last reference, so no unload is queued.
Holder::Holder(std::string assetBundleName) : m_Root(Make<HolderRoot>(std::move(assetBundleName))) {}

const std::string& Holder::Hash() const {
    return m_Root->Hash();
}

int Holder::GetRefCount() const {
    return m_Root->RefCount();
}

bool Holder::CheckAssetBundle() const {
    return static_cast<bool>(m_Root->GetAssetBundle());
}

std::vector<std::string> Holder::GetAllAssetNames() const {
    const Ptr<Bundle> bundle = m_Root->GetAssetBundle();
    return bundle ? bundle->AssetPaths() : std::vector<std::string>();
}

bool Holder::CanLoad() const {
    return !m_Released && CheckAssetBundle() && AssetBundleLoader::Initialized();
}

Ptr<Object> Holder::LoadAsset(const std::string& name, const TypeInfo& type) const {
    return CanLoad() ? AssetBundleLoader::Current()->LoadAsset(m_Root->GetAssetBundle(), name, type) : nullptr;
}

Ptr<AssetLoading<Ptr<Object>>> Holder::LoadAssetAsync(const std::string& name, const TypeInfo& type) const {
    if (!CanLoad())
        return AssetLoading<Ptr<Object>>::Empty();
    return AssetBundleLoader::Current()->LoadAssetAsync(m_Root->GetAssetBundle(), name, type);
}

Ptr<Object> Holder::LoadReadAsset(const std::string& name, const TypeInfo& type) const {
    return FindReadAsset(name, type).object;
}

FoundAsset Holder::FindReadAsset(const std::string& name, const TypeInfo& type) const {
    return CanLoad() ? AssetBundleLoader::Current()->LoadReadAsset(m_Root->GetAssetBundle(), name, type) : FoundAsset();
}

bool Holder::LoadScene(const std::string& name, LoadSceneMode mode) const {
    if (!CanLoad())
        return false;
    // The scene lands at the end of the frame; its bundle must be open until then.
    LoadSceneAsync(name, mode);
    return true;
}

Ptr<AssetLoading<bool>> Holder::LoadSceneAsync(const std::string& name, LoadSceneMode mode) const {
    if (!CanLoad())
        return AssetLoading<bool>::Empty();
    // The load gets a holder of its own, so releasing this one meanwhile does not drop the count
    // to zero.
    return AssetBundleLoader::Current()->LoadSceneAsync(m_Root->Duplicate(), name, mode);
}

void Holder::Release(bool unloadAll, bool unloadAllDepend) {
    // The exchange lets one call through, even from two threads, so the destructor adds nothing
    // after an explicit release.
    if (!m_Released.exchange(true))
        m_Root->Release(unloadAll, unloadAllDepend);
}

void BundleLoading::Cancel() {
    // Must be read before the base cancels, because afterwards the request no longer counts as
    // waiting.
    const bool wasPending = KeepWaiting();
    Loading::Cancel();
    if (wasPending)
        onAbandoned();
}

} // namespace Nivora::AssetBundles
