/*
 * An integer pair with exact arithmetic and a total order, which converts from Vector2 by flooring
 * or rounding each part and back by a plain cast. The operators work in int throughout, so results
 * must fit its range.
 */
#pragma once

#include "engine/math/Vector2.h"

#include <compare>

namespace Engine {

/// A grid cell or a size in pixels. Ordered by x, then y, so that it can key a map.
struct Vector2Int {
    // Must stay declared before y, as the defaulted comparison goes in member order: (1, 9) sorts
    // before (2, 0).
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Right() { return {1, 0}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    // Goes down for negatives too, so -0.5 falls in cell -1 and not in cell 0.
    static Vector2Int Floor(Vector2 point) { return {Math::FloorToInt(point.x), Math::FloorToInt(point.y)}; }
    static Vector2Int Round(Vector2 point) { return {Math::RoundToInt(point.x), Math::RoundToInt(point.y)}; }

    constexpr auto operator<=>(const Vector2Int&) const = default;
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2Int operator*(int factor) const { return {x * factor, y * factor}; }
    // Truncates towards zero, unlike Floor: (-3, 3) / 2 is (-1, 1). The divisor must not be zero.
    constexpr Vector2Int operator/(int divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
    constexpr Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }

    // Exact up to 16777216 in size; beyond that a float cannot hold every int.
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

} // namespace Engine
