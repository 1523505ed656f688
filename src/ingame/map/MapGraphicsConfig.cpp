/*
 * Picks a constant shadow preset by map type; a town counts as FARM unless a map manager exists
 * and reports home.
 */
#include "ingame/map/MapGraphicsConfig.h"

#include "ingame/map/MapManager.h"

namespace Velk {

MapGraphicsConfig MapGraphicsConfigFactory::Create(MapType mapType, std::uint64_t /*mapId*/) {
    switch (mapType) {
    case MapType::Town:
        return MapManager::IsValid() && MapManager::I()->IsHome() ? TOWN : FARM;
    case MapType::Dungeon:
        return DUNGEON;
    default:
        return FIELD;
    }
}

} // namespace Velk
