#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Plays the hit sound of an enemy.
class EnemyDamageHitSe : public CharacterModule {
public:
    EnemyDamageHitSe() { VELK_PENDING("EnemyDamageHitSe"); }
};

} // namespace Velk
