/*
 * Turns a map icon type into its place among the asset's entries; a negative index gives no value.
 */
#include "ingame/map/minimap/MapIconSpriteAndColorSet.h"

namespace Velk {

VELK_REGISTER(MapIconSpriteAndColorSet) {}

std::optional<SpriteAndColor> MapIconSpriteAndColorSet::Get(MapIconType type) const {
    const int index = MapIconTypeHelper::SpriteIndexOf(type);
    return index < 0 ? std::nullopt : ElementAt(index);
}

} // namespace Velk
