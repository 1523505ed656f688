/*
 * Builds planes with unit normals and finds where rays meet them.
 */
#include "engine/math/Plane.h"

namespace Engine {

Plane::Plane(Vector3 direction, float offset)
    : normal(direction.Normalized()), distance(offset / direction.Magnitude()) {}

// The distance is computed from the finished normal, so normal must stay declared before it.
Plane::Plane(Vector3 direction, Vector3 point)
    : normal(direction.Normalized()), distance(-Vector3::Dot(normal, point)) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = -Vector3::Dot(ray.direction, normal);
    if (approach == 0)
        return std::nullopt;
    // A height of 6 closing at 0.5 per unit gives 12; opposite signs put the plane behind the
    // origin.
    const float along = SignedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

} // namespace Engine
