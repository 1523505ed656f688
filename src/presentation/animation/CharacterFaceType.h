#pragma once

#include "engine/core/Enum.h"

namespace Velk {

/// `None` leaves the face alone, and `BlinkEye` blinks by itself.
VELK_ENUM(CharacterFaceType, None = -2, BlinkEye = -1, Normal = 0, HalfEyes = 1, CloseEyes = 2, SmallOpenMouth = 3,
          LargeOpenMouth = 4, Smile = 5, Serious = 6, Damage = 7, Extra0 = 8, Extra1 = 9, Extra2 = 10, Extra3 = 11,
          Extra4 = 12, Extra5 = 13, Extra6 = 14, Extra7 = 15, Extra8 = 16, Extra9 = 17, Extra10 = 18, Extra11 = 19,
          Extra12 = 20, Extra13 = 21, Extra14 = 22, Extra15 = 23, Extra16 = 24, Extra17 = 25, Extra18 = 26);

} // namespace Velk
