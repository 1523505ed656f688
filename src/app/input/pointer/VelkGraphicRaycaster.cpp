/*
 * Lets the base class find the hits, then turns depth into distance: a hit of depth 3 comes 0.0003
 * nearer.
 */
#include "app/input/pointer/VelkGraphicRaycaster.h"

namespace Velk {

VELK_REGISTER(VelkGraphicRaycaster) {}

void VelkGraphicRaycaster::Raycast(const PointerEvent& pointer, std::vector<RaycastResult>& results) {
    constexpr float DISTANCE_PER_DEPTH = 0.0001f;
    const std::size_t earlier = results.size();
    GraphicRaycaster::Raycast(pointer, results);
    // Hits that were in the list before this call keep their values.
    for (RaycastResult& hit : std::span(results).subspan(earlier)) {
        hit.distance -= DISTANCE_PER_DEPTH * static_cast<float>(hit.depth);
        hit.depth = std::numeric_limits<int>::max();
        hit.worldPosition = {};
    }
}

} // namespace Velk
