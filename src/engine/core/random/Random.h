#pragma once

#include "engine/math/Quaternion.h"

#include <functional>

/// The shared random source, for the main thread. It starts from the system's entropy and is not for secrets.
namespace Engine::Random {

/// In [0, 1].
float Value();
/// In [min, max]; the ends may come in either order.
float Range(float min, float max);
/// From min up to, but without, max; min when they are equal.
int Range(int min, int max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

/// Restarts the built-in sequence, which is the same on every machine.
void Seed(std::uint64_t seed);
/// Replaces the source by one of fractions in [0, 1] until the process is reset. Value and Range draw one each.
void SetSource(std::function<double()> nextFraction);

} // namespace Engine::Random
