#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Plays the hit effect of an object hit by a player character.
class PlayerDamageHitObjectEffect : public CharacterModule {
public:
    PlayerDamageHitObjectEffect() { VELK_PENDING("PlayerDamageHitObjectEffect"); }
};

} // namespace Velk
