#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "engine/core/Recycled.h"

namespace Velk {

/// The assets that a built character keeps alive, shared with its builder.
class CharacterResource final : public Object, public IDisposable, public Recycled {
public:
    explicit CharacterResource(std::vector<Ptr<ICharacterAssetBase>> assets) : m_Assets(std::move(assets)) {}

    /// Disposes each asset in order; a second call does nothing.
    void Dispose() override;

private:
    std::vector<Ptr<ICharacterAssetBase>> m_Assets;
};

} // namespace Velk
