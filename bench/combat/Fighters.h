#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

class Character;

namespace CombatBench {

constexpr float FRAME = 1.0f / 30;
constexpr int WARM_UP_FRAMES = 60;

/// One frame of the world, with its fixed steps at the frame's length.
void Frame();
void WarmUp();

/// A player or an enemy of that side's group at the spot, with that much HP and nothing else.
Handle<Character> Fighter(bool player, Vector3 position, int hp);

} // namespace CombatBench
} // namespace Velk
