#pragma once

#include "app/widgets/icons/SpriteSets.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Velk {

/// The sprite and colour of every map icon type: its entries are the 28 types in ascending order.
class MapIconSpriteAndColorSet final : public SpriteAndColorSetAsset {
public:
    /// None beyond the entries, or for a value that is no type.
    std::optional<SpriteAndColor> Get(MapIconType type) const;

private:
    VELK_REFLECT(MapIconSpriteAndColorSet);
};

} // namespace Velk
