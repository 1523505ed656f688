#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

/// A half line. The constructor normalises the direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    constexpr bool operator==(const Ray&) const = default;
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
