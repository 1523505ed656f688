#pragma once

#include "assets/bundles/Holder.h"
#include "assets/resources/AssetHolderBase.h"
#include "engine/core/Recycled.h"

namespace Velk {

/// An asset together with the open bundle that it came from. Dropping it releases the bundle without destroying
/// anything. Each load makes one, so its memory is used again.
template <class T>
class ResourceHolder final : public AssetHolderBase, public Recycled {
public:
    ResourceHolder(Ptr<AssetBundles::Holder> holder, Ptr<T> asset)
        : m_Holder(std::move(holder)), m_Asset(std::move(asset)) {}
    ~ResourceHolder() override { Release(false, false); }

    // None once released.
    const Ptr<AssetBundles::Holder>& GetHolder() const { return m_Holder; }
    /// None, too, when the load named no asset.
    const Ptr<T>& GetAsset() const { return m_Asset; }
    bool IsAssetLoaded() const { return m_Asset && !m_Asset.GetObject()->IsDestroyed(); }

    /// Another asset of the bundle, or none. Throws InvalidCastException when it is no U.
    template <class U>
    Ptr<U> Load(const std::string& name) const {
        const Ptr<Object> asset = m_Holder->LoadAsset(name, TypeOf<U>());
        return (asset ? asset : m_Holder->LoadAsset(name)).template Cast<U>();
    }
    template <class U>
    Ptr<AssetBundles::AssetLoading<Ptr<U>>> LoadAsync(const std::string& name) const {
        return m_Holder->template LoadAssetAsync<U>(name);
    }

    /// When the bundle is unloaded, the templates loaded from it are destroyed.
    void Release() override { Release(true, false); }
    void Release(bool unloadAll, bool unloadAllDepend) {
        if (m_Holder)
            std::exchange(m_Holder, nullptr)->Release(unloadAll, unloadAllDepend);
        m_Asset = nullptr;
    }

private:
    Ptr<AssetBundles::Holder> m_Holder;
    Ptr<T> m_Asset;
};

/// The result of a load by asset path.
template <class T>
class ResourceLoading final : public Nivora::Loading<T> {
public:
    explicit ResourceLoading(Weak<AssetBundles::BundleLoading> request) : m_Loading(std::move(request)) {}

    bool IsLoading() const { return this->KeepWaiting(); }

    void Cancel() override {
        if (this->IsCanceled())
            return;
        const Ptr<ResourceLoading> pinned = this;
        std::exchange(Canceled, {})();
        if (const auto request = m_Loading.Pin())
            request->Cancel();
        Nivora::Loading<T>::Cancel();
    }

    Action<> Canceled;

private:
    Weak<AssetBundles::BundleLoading> m_Loading;
};

} // namespace Velk
