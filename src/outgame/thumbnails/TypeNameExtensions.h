#pragma once

#include "data/GameEnums.h"

// The names of weapon types and elements in the player's language, as quest rules and labels write them.

namespace Velk::WeaponTypeExtension {
/// Empty for none and for any value that is no weapon type.
std::string GetName(WeaponType weaponType);
} // namespace Velk::WeaponTypeExtension

namespace Velk::ElementalTypeExtension {
/// Empty for any value that is no element.
std::string GetName(ElementalType elementalType);
} // namespace Velk::ElementalTypeExtension
