#pragma once

#include "assets/Loading.h"
#include "engine/core/Recycled.h"
#include "engine/scene/Scene.h"

namespace Engine {
struct FoundAsset;
} // namespace Engine

namespace Nivora::AssetBundles {

class HolderRoot;

template <class T>
class AssetLoading final : public Loading<T> {
public:
    using Loading<T>::Loading;

    /// What a load from nothing gives.
    static Ptr<AssetLoading> Empty() { return Make<AssetLoading>(Error(InvalidOperationException("empty"))); }
};

/// Keeps a bundle and its dependencies open, and loads from it. When the last holder is released or dropped, on any
/// thread, the bundle is unloaded at the end of the frame. A released holder loads nothing. Every load of an open
/// bundle makes one, so its memory is used again.
class Holder final : public Object, public Recycled {
public:
    explicit Holder(Ptr<HolderRoot> root);
    /// A holder without a bundle.
    explicit Holder(std::string assetBundleName);
    ~Holder() override { Release(false, false); }

    const Ptr<HolderRoot>& GetRoot() const { return m_Root; }
    const std::string& Hash() const;
    int GetRefCount() const;
    bool CheckAssetBundle() const;
    std::vector<std::string> GetAllAssetNames() const;
    std::string ToString() const override { return "Holder(" + Hash() + ")"; }

    // An asset that the bundle lacks is null, not an error.
    Ptr<Object> LoadAsset(const std::string& name, const TypeInfo& type = TypeOf<Object>()) const;
    Ptr<AssetLoading<Ptr<Object>>> LoadAssetAsync(const std::string& name,
                                                  const TypeInfo& type = TypeOf<Object>()) const;
    /// An asset whose file was read before, at once, as LoadAssetAsync would give it; none otherwise, when that may
    /// have to wait or may find nothing.
    Ptr<Object> LoadReadAsset(const std::string& name, const TypeInfo& type = TypeOf<Object>()) const;
    /// The same, with the main asset of its file, which keeps it whole.
    FoundAsset FindReadAsset(const std::string& name, const TypeInfo& type) const;
    template <class T>
    Ptr<AssetLoading<Ptr<T>>> LoadAssetAsync(const std::string& name) const {
        const auto typed = Make<AssetLoading<Ptr<T>>>();
        LoadAssetAsync(name, TypeOf<T>())->AddCompleted([typed](const Ptr<Object>& asset, const Error& error) {
            error ? typed->Fail(error) : typed->Success(asset.As<T>());
        });
        return typed;
    }

    bool LoadScene(const std::string& name, LoadSceneMode mode) const;
    Ptr<AssetLoading<bool>> LoadSceneAsync(const std::string& name, LoadSceneMode mode) const;

    /// `unloadAll` destroys the templates loaded from the bundle when it is unloaded; both flags together do so for
    /// its dependencies too. Only the first call counts.
    void Release(bool unloadAll, bool unloadAllDepend);

    void HandleReload() const { OnReload(); }
    Action<> OnReload;

private:
    bool CanLoad() const;

    const Ptr<HolderRoot> m_Root;
    std::atomic<bool> m_Released = false;
};

/// A caller's request for a bundle by name.
class BundleLoading final : public Loading<Ptr<Holder>> {
public:
    using Loading::Loading;

    void Cancel() override;

    /// Raised by a cancel before completion, since no observer will then be called.
    Action<> onAbandoned;
};

} // namespace Nivora::AssetBundles
