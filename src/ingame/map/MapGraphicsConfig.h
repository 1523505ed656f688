#pragma once

#include "data/maps/MapEnums.h"

namespace Velk {

/// How far shadows reach on a kind of map, by quality. The defaults are those of a field.
struct MapGraphicsConfig {
    float ShadowDistanceLowQuality = 50;
    float ShadowDistanceMiddleQuality = 75;
    float ShadowDistanceHighQuality = 200;
    int ShadowmapMiddleResolution = 512;
};

namespace MapGraphicsConfigFactory {

inline constexpr MapGraphicsConfig FIELD{50, 75, 200, 512};
inline constexpr MapGraphicsConfig DUNGEON{50, 75, 200, 512};
inline constexpr MapGraphicsConfig FARM{50, 50, 150, 512};
inline constexpr MapGraphicsConfig TOWN{45, 75, 120, 1024};

/// A town with a home controller, any other town (the farm), a dungeon, or else a field. The id is not read.
MapGraphicsConfig Create(MapType mapType, std::uint64_t mapId);

} // namespace MapGraphicsConfigFactory

} // namespace Velk
