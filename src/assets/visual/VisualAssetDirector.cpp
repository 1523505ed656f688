/*
 * Turns a builder's decorations into loaded assets that can be looked up by id. A routine waits
 * for the builder, loads the contents of one asset after another, and completes the future with a
 * holder for each. Those holders carry the references that keep an asset from being dropped by the
 * next Release().
 */
#include "assets/visual/VisualAssetDirector.h"

#include "assets/resources/ResourceManager.h"
#include "engine/core/Log.h"

namespace Velk {

Ptr<VisualAsset> VisualAssetContainer::Get(int32_t decorateId) const {
    const auto found = std::ranges::find(m_VisualAssets, decorateId, [](const auto& asset) { return asset->ID(); });
    return found == m_VisualAssets.end() ? nullptr : *found;
}

void VisualAssetContainer::Add(const Ptr<VisualAsset>& asset) {
    // One that is released but not yet removed would hide the new one for good.
    std::erase_if(m_VisualAssets, [&](const auto& old) { return old->ID() == asset->ID() && old->IsReleased(); });
    // With two assets of id 7, the first stays the one that Get(7) finds, and the second lives
    // only through its holder.
    if (const Ptr<VisualAsset> first = Get(asset->ID()))
        first->AddRef();
    else
        m_VisualAssets.push_back(asset);
}

void VisualAssetContainer::TryRelease(bool forceRelease) {
    // Goes backwards, so erasing an entry does not shift those still to be visited.
    for (auto index = std::ssize(m_VisualAssets) - 1; index >= 0; --index) {
        if (forceRelease || m_VisualAssets[index]->CanRelease()) {
            m_VisualAssets[index]->Dispose();
            m_VisualAssets.erase(m_VisualAssets.begin() + index);
        }
    }
}

Ptr<IFuture<VisualAssetDirector::Holders>> VisualAssetDirector::Load(const Ptr<IVisualAssetBuilder>& builder) {
    builder->LoadVisualAsset();
    // Checked after the builder has started its loads, since before that every builder would look
    // empty.
    if (builder->IsLoaded() && builder->GetLoadData().empty())
        return nullptr;
    const auto future = Make<Future<Holders>>();
    ResourceManager::I()->StartRoutine(DoLoad(builder, future));
    return future;
}

Routine VisualAssetDirector::DoLoad(Ptr<IVisualAssetBuilder> builder, Ptr<IFuture<Holders>> future) {
    co_await WaitUntil([&] { return builder->IsLoaded(); });
    Holders holders;
    // Works on a copy of the list, so the loop stays valid whatever happens to the builder's own
    // during the waits.
    for (const Ptr<VisualAsset>& asset : std::vector(builder->GetLoadData())) {
        co_await asset->LoadInnerAsset();
        // No wait lies between adding and making the holder, so a release pass on the same thread
        // cannot find the asset while its count is still zero.
        m_Container.Add(asset);
        holders.push_back(Make<VisualAssetHolder>(asset));
    }
    future->Success(std::move(holders));
}

Ptr<VisualAssetData> VisualAssetDirector::Get(int32_t decorateId) const {
    if (const Ptr<VisualAsset> asset = m_Container.Get(decorateId); asset && !asset->IsReleased())
        return asset->Info();
    EngineLog::Error(Format("[VisualAssetDirector] 指定された修飾IDに紐づくVisualAssetがすでに解放されています。ID={0}",
                            decorateId));
    return nullptr;
}

} // namespace Velk
