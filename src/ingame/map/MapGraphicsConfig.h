#pragma once

namespace Velk {

/// How far shadows reach on a kind of map. The defaults are those of a field.
struct MapGraphicsConfig {
    float ShadowDistanceLowQuality = 50;
    float ShadowDistanceMiddleQuality = 75;
    float ShadowDistanceHighQuality = 200;
    int ShadowmapMiddleResolution = 512;
};

namespace MapGraphicsConfigFactory {

/// For the loaded map, or for a field when there is none.
inline MapGraphicsConfig CreateForCurrentMap() {
    VELK_PENDING("MapGraphicsConfigFactory::CreateForCurrentMap");
    return {};
}

} // namespace MapGraphicsConfigFactory

} // namespace Velk
