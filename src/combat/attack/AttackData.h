#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(DamageReactionType, Damage = 0, Blow = 1, BlowUp = 2, ShrinkSmall = 3, ShrinkBig = 4, Down = 5);
VELK_ENUM(HitType, None = 0, Small = 1, Large = 2, ExtraLarge = 3, Guard = 4, SmallGuard = 5);

/// What an attack volume deals: its rates, its reaction and its effects.
class AttackData : public Object {
public:
    DamageReactionType damageReactionType = DamageReactionType::Damage;
};

} // namespace Velk
