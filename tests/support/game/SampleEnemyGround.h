#pragma once

#include "engine/core/Ptr.h"

namespace Velk {
class Character;
} // namespace Velk

namespace Testing {

/// Stores the sample enemy's records (enemy 101 with its AI record and its one attack), lays a floor of the given
/// size at the origin, and makes the character registry with a player whose hate module makes it an opponent that
/// enemies can list. The player stands at the origin; the answer is the player.
Engine::Handle<Velk::Character> SampleEnemyGround(float floorSize);

} // namespace Testing
