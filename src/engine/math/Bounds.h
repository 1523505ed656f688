#pragma once

#include "engine/math/Ray.h"

#include <optional>

namespace Engine {

struct Matrix4;

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vector3 center;
    /// Half the size.
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr bool operator==(const Bounds&) const = default;

    constexpr Vector3 Size() const { return extents * 2; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Grows the size, not the extents, by amount.
    void Expand(Vector3 amount) { extents += amount * 0.5f; }
    void Expand(float amount) { Expand(Vector3::One() * amount); }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }
    /// How far along the ray the box is entered; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The least box around this one after an affine transform.
    Bounds Transformed(const Matrix4& matrix) const;
};

} // namespace Engine
