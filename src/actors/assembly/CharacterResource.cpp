/*
 * Empties the member list before disposing its assets, so a re-entrant call finds nothing.
 */
#include "actors/assembly/CharacterResource.h"

namespace Velk {

void CharacterResource::Dispose() {
    const CharacterAssetList assets = std::move(m_Assets);
    m_Assets.clear();
    for (const Ptr<ICharacterAssetBase>& asset : assets)
        if (asset)
            asset->Dispose();
}

} // namespace Velk
