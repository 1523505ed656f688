#pragma once

#include "data/GameEnums.h"

namespace Velk::MountTypeExtension {

/// The weapon type that a mount type carries: the one of the same number, or none.
constexpr WeaponType ToWeaponType(MountType mountType) {
    const int32_t number = static_cast<int32_t>(mountType);
    return number >= static_cast<int32_t>(WeaponType::Sword) && number <= static_cast<int32_t>(WeaponType::Bow)
               ? static_cast<WeaponType>(number)
               : WeaponType::None;
}

/// The number in two digits: "03" for Wide.
std::string ToFormatString(MountType mountType);
/// The type icon's name: "icn_typ0003_001" for Wide.
std::string GetIconName(MountType mountType);
/// The type's name in the player's language; empty for a value that is no mount type.
std::string GetName(MountType mountType);
/// No mount type gives super armour.
constexpr bool IsSuperArmor(MountType /*mountType*/) {
    return false;
}

} // namespace Velk::MountTypeExtension
