#pragma once

#include "engine/core/Enum.h"

namespace Velk {

/// Whether a character holds its weapon out, as in battle, or has put it away.
VELK_ENUM(WeaponStatus, Unequip = 0, Equip = 1);

namespace WeaponStatusExtension {

/// The ending of the motion names of that state: "_battle" with the weapon out, "_explore" otherwise.
inline std::string_view ToMotionSuffix(WeaponStatus status) {
    return status == WeaponStatus::Equip ? "_battle" : "_explore";
}

} // namespace WeaponStatusExtension

} // namespace Velk
