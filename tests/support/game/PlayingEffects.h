#pragma once

#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace Testing {

/// An effect manager that plays each named effect as a plain particle system lasting the seconds given, loaded.
void LoadPlainEffects(const std::vector<std::string>& names, float duration = 1);

/// Where the effects now playing are.
std::vector<Engine::Vector3> PlayingEffectPositions();

} // namespace Testing
