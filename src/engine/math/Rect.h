#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

/// An axis-aligned rectangle; (x, y) is its least corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return Position(); }
    constexpr Vector2 Max() const { return Position() + Size(); }
    constexpr Vector2 Center() const { return Position() + Size() * 0.5f; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The least edges are inside and the greatest are not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    /// Touching is not overlapping.
    constexpr bool Overlaps(Rect other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    /// Empty when they do not overlap.
    constexpr Rect Intersection(Rect other) const {
        const Vector2 min = Vector2::Max(Min(), other.Min());
        return FromMinMax(min, Vector2::Max(min, Vector2::Min(Max(), other.Max())));
    }
    constexpr Rect Union(Rect other) const {
        return FromMinMax(Vector2::Min(Min(), other.Min()), Vector2::Max(Max(), other.Max()));
    }

    /// Normalised coordinates run from (0, 0) at the least corner to (1, 1), and are clamped.
    constexpr Vector2 NormalizedToPoint(Vector2 normalized) const {
        return {Math::Lerp(x, XMax(), normalized.x), Math::Lerp(y, YMax(), normalized.y)};
    }
    constexpr Vector2 PointToNormalized(Vector2 point) const {
        return {Math::InverseLerp(x, XMax(), point.x), Math::InverseLerp(y, YMax(), point.y)};
    }
};

} // namespace Engine
