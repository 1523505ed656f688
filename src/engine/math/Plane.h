#pragma once

#include "engine/math/Ray.h"

#include <optional>

namespace Engine {

/// The points p for which Dot(normal, p) + distance is 0. The normal is a unit vector and points to the front.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    constexpr Plane() = default;
    /// From the equation's coefficients, which are scaled to make the normal a unit vector.
    Plane(Vector3 direction, float offset);
    Plane(Vector3 direction, Vector3 point);
    /// Seen from the front, the corners run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    constexpr bool operator==(const Plane&) const = default;

    /// Negative behind the plane.
    constexpr float SignedDistance(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool IsInFront(Vector3 point) const { return SignedDistance(point) > 0; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }
    /// How far along the ray the plane is met, from either side.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace Engine
