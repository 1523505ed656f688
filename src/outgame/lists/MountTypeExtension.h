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

} // namespace Velk::MountTypeExtension
