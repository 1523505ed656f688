#pragma once

#include "assets/AssetPath.h"
#include "assets/resources/AssetHolderBase.h"
#include "framework/core/Singleton.h"
#include "framework/futures/IFuture.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

/// Owns every visual effect: a template from a bundle, known by the hash of its name, and a pool of its instances.
class EffectManager : public Singleton<EffectManager> {
public:
    struct EffectContainer final : Object {
        bool CanAutoRelease() const { return HolderCount < 1; }
        void Attach() { ++HolderCount; }
        void Detach() { --HolderCount; }
        int GetCacheCount() const { return static_cast<int>(effects.size()); }

        int Hash = 0;
        int HolderCount = 0;
        AssetPath::AssetPathData assetPathData;
        /// None when the load failed, and after the release.
        Ptr<SceneObject> asset;
        /// Idle and busy.
        std::vector<Handle<EffectHandler>> effects;
    };

    /// Keeps an effect loaded through map changes, until it is released or dropped.
    class EffectHolder final : public AssetHolderBase {
    public:
        explicit EffectHolder(Ptr<EffectContainer> container);
        ~EffectHolder() override;
        void Release() override;

    private:
        Ptr<EffectContainer> m_Container;
    };

    using Holders = std::vector<Ptr<EffectHolder>>;
    using TemplateLoad = Ptr<IFuture<Ptr<SceneObject>>>;

    static int NameToHash(std::string_view name);

    /// Requests run one after another. A failed load counts as loaded, with no template, and is not tried again; a
    /// cancelled one gives no holder.
    RoutineHandle LoadEffect(std::string name, Action<Ptr<EffectHolder>> onLoaded = {});
    /// One holder for each distinct name, in the order of arrival.
    RoutineHandle LoadEffect(std::vector<std::string> names, Action<Holders> onLoaded = {});
    bool IsCacheEffect(int hash) const { return static_cast<bool>(GetContainer(hash)); }
    /// Loaded with its template, so that it can be played: a failed load is cached without one.
    bool IsPlayableEffect(int hash) const;
    Ptr<EffectContainer> GetContainer(int hash) const;

    /// An idle instance or a new one, which goes back after this frame unless it is played. None, with an error, for
    /// an effect that is not loaded.
    EffectLease GetEffect(int hash);
    EffectLease Play(int hash, const Vector3& position, const Quaternion& rotation = {},
                     const Vector3& scale = Vector3::One());
    EffectLease PlayAndTrackParent(int hash, const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                   const Handle<Transform>& parent);
    /// Makes `count` more instances, if forced or if there are fewer than that.
    void CreateCache(int hash, int count, bool force = false);

    /// Destroys the template's instances, busy ones too, whoever holds it.
    void ReleaseEffect(int hash);
    /// For a map change: releases what is neither held nor a common effect, or everything if forced.
    void ReleaseEffects(bool force = false);

    /// The parent of the idle instances.
    const Handle<Transform>& CachedTransform() const { return GetTransform(); }

    /// Where templates come from, in place of the resource manager.
    Func<TemplateLoad(AssetPath::AssetPathData)> TemplateSource;

protected:
    void Init() override;

private:
    Routine LoadEffectInternal(std::vector<std::string> names, Action<Holders> onLoaded);
    /// None when the effect is loaded already.
    TemplateLoad LoadStart(const std::string& name, const Action<Ptr<EffectHolder>>& onLoaded);
    Handle<EffectHandler> CreateInstance(EffectContainer& container);

    std::vector<Ptr<EffectContainer>> m_Containers;
    std::vector<int> m_CommonEffectHashes;
    bool m_IsLoading = false;
};

} // namespace Velk
