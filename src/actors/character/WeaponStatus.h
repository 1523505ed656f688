#pragma once

#include "engine/core/Enum.h"

namespace Velk {

/// Whether a character holds its weapon out, as in battle, or has put it away.
VELK_ENUM(WeaponStatus, Unequip = 0, Equip = 1);

} // namespace Velk
