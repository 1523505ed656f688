#pragma once

#include "engine/core/Enum.h"

namespace Velk {

/// The map gimmicks that an attack can set up while it plays.
VELK_ENUM(DynamicGimmickType, None = 0, RockWall = 1, ForceMove = 2, HeavyMagicDecoy = 3, Max = 4);

} // namespace Velk
