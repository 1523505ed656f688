#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Plays the hit effect on a character that is hit.
class DamageHitEffect : public CharacterModule {
public:
    DamageHitEffect() { VELK_PENDING("DamageHitEffect"); }
};

} // namespace Velk
