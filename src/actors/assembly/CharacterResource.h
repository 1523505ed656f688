#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "engine/core/Recycled.h"

namespace Velk {

/// A build's assets in the order added. Made for each character built, so from the recycled lists.
using CharacterAssetList = std::vector<Ptr<ICharacterAssetBase>, RecycledAllocator<Ptr<ICharacterAssetBase>>>;

/// The assets that a built character keeps alive, shared with its builder.
class CharacterResource final : public Object, public IDisposable, public Recycled {
public:
    explicit CharacterResource(CharacterAssetList assets) : m_Assets(std::move(assets)) {}

    /// Disposes each asset in order; a second call does nothing.
    void Dispose() override;

private:
    CharacterAssetList m_Assets;
};

} // namespace Velk
