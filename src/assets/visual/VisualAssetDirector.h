#pragma once

#include "assets/visual/VisualAssetBuilder.h"
#include "framework/futures/IFuture.h"

namespace Velk {

class VisualAssetContainer {
public:
    /// None for an unknown id.
    Ptr<VisualAsset> Get(int32_t decorateId) const;
    /// A repeated id gives the first asset one more reference, which lasts until the container's end.
    void Add(const Ptr<VisualAsset>& asset);
    /// Disposes and removes the assets that nothing refers to, or all.
    void TryRelease(bool forceRelease);
    void Desotry() { TryRelease(true); }

private:
    std::vector<Ptr<VisualAsset>> m_VisualAssets;
};

/// Loads the decorations of characters, and answers for them by id during play.
class VisualAssetDirector final : public Object {
public:
    using Holders = std::vector<Ptr<VisualAssetHolder>>;

    /// None when the builder finds no decorations: there is nothing to wait for or to hold.
    Ptr<IFuture<Holders>> Load(const Ptr<IVisualAssetBuilder>& builder);
    /// None, with a logged error, for an unknown or released id.
    Ptr<VisualAssetData> Get(int32_t decorateId) const;
    void Release() { m_Container.TryRelease(false); }
    void Desotry() { m_Container.Desotry(); }

private:
    /// Waits for the builder, which has begun its loads, and then for each asset's own.
    Routine DoLoad(Ptr<IVisualAssetBuilder> builder, Ptr<IFuture<Holders>> future);

    VisualAssetContainer m_Container;
};

} // namespace Velk
