#pragma once

#include "data/maps/MapEnums.h"

namespace Velk {

/// How far shadows reach on a kind of map. The defaults are those of a field.
struct MapGraphicsConfig {
    float ShadowDistanceLowQuality = 50;
    float ShadowDistanceMiddleQuality = 75;
    float ShadowDistanceHighQuality = 200;
    int ShadowmapMiddleResolution = 512;
};

namespace MapGraphicsConfigFactory {

/// For a map of that type: a town with a home controller, the farm, a dungeon, or any other as a field. The id is
/// not read.
inline MapGraphicsConfig Create(MapType /*mapType*/, std::uint64_t /*mapId*/) {
    VELK_PENDING("MapGraphicsConfigFactory::Create");
    return {};
}

} // namespace MapGraphicsConfigFactory

} // namespace Velk
