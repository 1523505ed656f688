#pragma once

#include "assets/resources/ResourceManager.h"

namespace Velk {

/// Runs one load at a time: the next one cancels it.
template <class T>
class ResourceLoader {
public:
    Ptr<IFuture<Ptr<T>>> Load(const AssetPath::AssetPathData& pathData) {
        Cancel();
        const auto loading = ResourceManager::I()->Load<T>(pathData);
        m_Loading = loading;
        return loading;
    }

    /// False when nothing was loading.
    bool Cancel() {
        const auto loading = m_Loading.Pin();
        if (!loading || !loading->IsLoading())
            return false;
        loading->Cancel();
        return true;
    }

private:
    Weak<ResourceLoading<Ptr<T>>> m_Loading;
};

/// Holds one asset with its bundle, until the next load, a release or its own end. An asset held at once keeps its
/// bundle open by a count, with no holder made for it.
template <class T>
class ResourceHolderLoader {
public:
    ResourceHolderLoader() = default;
    ResourceHolderLoader(const ResourceHolderLoader&) = delete;
    ResourceHolderLoader& operator=(const ResourceHolderLoader&) = delete;
    ~ResourceHolderLoader() { Release(false, false); }

    bool IsLoading() const { return !m_HeldBundle && m_Loading && m_Loading->IsLoading(); }
    bool IsSucceeded() const { return m_HeldBundle || (m_Loading && m_Loading->IsSucceeded()); }
    bool IsFailed() const { return !m_HeldBundle && m_Loading && m_Loading->IsFailed(); }
    bool IsCompleted() const { return m_HeldBundle || (m_Loading && m_Loading->IsCompleted()); }
    bool IsLoaded() const { return m_HeldBundle || Loaded(); }
    bool IsAssetLoaded() const {
        if (m_HeldBundle)
            return m_HeldAsset && !m_HeldAsset.GetObject()->IsDestroyed();
        const Ptr<ResourceHolder<T>> loaded = Loaded();
        return loaded && loaded->IsAssetLoaded();
    }
    Ptr<T> GetLoadAsset() const {
        if (m_HeldBundle)
            return m_HeldAsset;
        return IsSucceeded() ? Loaded()->GetAsset() : nullptr;
    }

    Ptr<IFuture<Ptr<T>>> Load(const AssetPath::AssetPathData& pathData) {
        if (const Ptr<IFuture<Ptr<T>>> loading = LoadToAwait(pathData))
            return loading;
        return Make<Loading<Ptr<T>>>(m_HeldAsset);
    }

    /// Holds at once what the resource manager holds listed (see CountListed); false otherwise, and then nothing has
    /// changed.
    bool HoldListed(const AssetPath::AssetPathData& pathData) {
        if (!ResourceManager::IsValid())
            return false;
        HeldAssetIndex::Counted held = ResourceManager::I()->CountListed(pathData, TypeOf<T>());
        if (!held.bundle)
            return false;
        Release(false, false);
        Hold(std::move(held));
        return true;
    }

    /// Load, for a routine to await: none when the asset was held at once, as an asset whose bundle is open and whose
    /// file was read before is, with nothing made to wait on.
    Ptr<IFuture<Ptr<T>>> LoadToAwait(const AssetPath::AssetPathData& pathData) {
        Release(false, false);
        if (HeldAssetIndex::Counted held = ResourceManager::I()->CountLoaded(pathData, TypeOf<T>()); held.bundle) {
            Hold(std::move(held));
            return nullptr;
        }
        m_Loading = ResourceManager::I()->LoadHolder<T>(pathData);
        // An open bundle answers at once: the outcome is known, and there is nothing to wait for.
        if (m_Loading->IsCompleted() && !m_Loading->IsCanceled()) {
            if (const Error& error = m_Loading->GetError())
                return Make<Loading<Ptr<T>>>(error);
            return Make<Loading<Ptr<T>>>(m_Loading->GetValue()->GetAsset());
        }
        const auto result = Make<Loading<Ptr<T>>>();
        m_Loading->AddCompleted([result](const Ptr<ResourceHolder<T>>& holder, const Error& error) {
            error ? result->Fail(error) : result->Success(holder->GetAsset());
        });
        m_Loading->Canceled.Add([result] { result->Cancel(); });
        if (m_Loading->IsCanceled())
            result->Cancel();
        return result;
    }

    /// False when nothing was loading.
    bool Cancel() {
        if (!IsLoading())
            return false;
        m_Loading->Cancel();
        return true;
    }

    void Release(bool unloadAll, bool unloadAllDepend) {
        Cancel();
        m_HeldBundle.Release(unloadAll, unloadAllDepend);
        m_HeldAsset = nullptr;
        if (const Ptr<ResourceHolder<T>> loaded = Loaded())
            loaded->Release(unloadAll, unloadAllDepend);
        m_Loading = nullptr;
    }

private:
    void Hold(HeldAssetIndex::Counted held) {
        m_HeldBundle = std::move(held.bundle);
        m_HeldAsset = held.asset.template As<T>();
    }
    /// What the load completed with, if it did.
    Ptr<ResourceHolder<T>> Loaded() const { return m_Loading ? m_Loading->GetValue() : nullptr; }

    /// What was held at once, with no loading made.
    AssetBundles::BundleCount m_HeldBundle;
    Ptr<T> m_HeldAsset;
    Ptr<ResourceLoading<Ptr<ResourceHolder<T>>>> m_Loading;
};

} // namespace Velk
