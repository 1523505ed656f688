#pragma once

namespace Velk {

/// What a unit change screen changes first.
VELK_ENUM(PartyUnitChangeTarget, Character = 0, Moumon = 1, Weapon = 2, Accessory = 3, Minion = 4);

} // namespace Velk
