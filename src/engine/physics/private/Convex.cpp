#include "engine/physics/private/Convex.h"

#include <LinearMath/btAabbUtil2.h>

#include <span>

namespace Engine::Geometry {
namespace {
Aabb Enclose(std::span<const btVector3> points) {
    Aabb bounds{points.front(), points.front()};
    for (const btVector3& point : points.subspan(1)) {
        bounds.min.setMin(point);
        bounds.max.setMax(point);
    }
    return bounds;
}

} // namespace

Triangle Triangle::Through(const btVector3& a, const btVector3& b, const btVector3& c, int index) {
    const btVector3 area = (b - a).cross(c - a);
    const float length = area.length();
    return {{a, b, c}, length > 0 ? area / length : btVector3(0, 0, 0), index};
}

Aabb BoundsOf(const Convex& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) {
        return BoundsOf(*capsule);
    }
    if (const auto* triangle = std::get_if<Triangle>(&shape)) {
        return Enclose(triangle->corners);
    }

    const Box& box = std::get<Box>(shape);
    Aabb bounds;
    btTransformAabb(box.halfSize, 0, box.pose, bounds.min, bounds.max);
    return bounds;
}

} // namespace Engine::Geometry
