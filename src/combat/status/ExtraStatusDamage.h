#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(ExtraStatusType, None = 0, Break = 1, Stagger = 2, SpecialStagger = 3, Blow = 4, KnockBack = 5, Poison = 6,
          HighPoison = 7, DeadlyPoison = 8, Adhesion = 9, Paralysis = 10, Freeze = 11, Fear = 12, Incineration = 13,
          Dead = 14);

/// A status build-up or reaction amount that a hit carries, decided at hit time and acted on at the target's update.
struct ExtraStatusDamage {
    ExtraStatusType Type = ExtraStatusType::None;
    int Value = 0;
    bool Activate = false;
};

} // namespace Velk
