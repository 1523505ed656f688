#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Plays the hit effect of an object hit by an enemy.
class EnemyDamageHitObjectEffect : public CharacterModule {
public:
    EnemyDamageHitObjectEffect() { VELK_PENDING("EnemyDamageHitObjectEffect"); }
};

} // namespace Velk
