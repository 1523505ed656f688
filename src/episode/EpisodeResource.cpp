#include "episode/EpisodeResource.h"

#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

bool EpisodeResource::ShouldLoadHighResolutionFaceAtlas() {
    if (!GraphicsManager::IsValid())
        return false;
    const VelkQuality quality = GraphicsManager::I()->CurrentQuality();
    return quality == VelkQuality::Middle || quality == VelkQuality::High;
}

} // namespace Velk
