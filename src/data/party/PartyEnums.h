/*
 * Names the side on which an option monster stands, or neither.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(OptionMonsterStandType, None = 0, Left = 1, Right = 2);

} // namespace Velk
