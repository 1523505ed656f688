#pragma once

#include "data/enemies/EnemyEnums.h"
#include "engine/core/Ptr.h"

namespace Velk {
class Character;
} // namespace Velk

namespace Testing {

/// Stores the sample enemy's records: enemy 101 with its AI record and its one attack, of the given impression; its
/// AI record names the behaviour tree of the AI id.
void StoreSampleEnemy(Velk::EnemyImpression impression = {}, std::int32_t aiId = 1);

/// A ground box of the given width and depth, whose top is level with the origin.
void LayFloor(float size);

/// Stores the sample enemy's records (enemy 101 with its AI record and its one attack), lays a floor of the given
/// size at the origin, and makes the character registry with a player whose hate module makes it an opponent that
/// enemies can list. The player stands at the origin; the answer is the player.
Engine::Handle<Velk::Character> SampleEnemyGround(float floorSize);

} // namespace Testing
