#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Plays the hit sound of a player character.
class PlayerDamageHitSe : public CharacterModule {
public:
    PlayerDamageHitSe() { VELK_PENDING("PlayerDamageHitSe"); }
};

} // namespace Velk
