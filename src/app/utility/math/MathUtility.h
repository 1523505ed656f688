#pragma once

#include "engine/core/random/Random.h"
#include "engine/math/Quaternion.h"

namespace Velk::MathUtility {

/// The rotation about z that turns up, (0, 1), into the unit direction (x, y).
Quaternion ConvertAngleTo2D(float x, float y);
/// The same for a direction on the ground plane.
Quaternion ConvertAngleTo2D(Vector3 direction);

/// How far current has come, in [0, 1].
float CalcRate(float current, float max);
float CalcRate(float current, float min, float max);

/// Ignores heights. A point on the circle is inside.
bool IsPointInCircleXZ(Vector3 position, Vector3 center, float radius);

/// Shuffles in place with the engine's generator.
template <std::ranges::random_access_range Items>
void Shuffle(Items& items) {
    const auto first = std::ranges::begin(items);
    for (auto remaining = static_cast<int>(std::ranges::size(items)); remaining > 1; --remaining)
        std::iter_swap(first + Random::Range(0, remaining), first + (remaining - 1));
}

template <class Items>
Items CopyShuffle(Items items) {
    Shuffle(items);
    return items;
}

} // namespace Velk::MathUtility
