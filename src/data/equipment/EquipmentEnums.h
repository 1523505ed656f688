/*
 * Names the uses, statuses and upgrade categories that the equipment records refer to, with the
 * number of each member written out.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(WeaponUse, None = 0, Default = 1, GachaResultSample = 2, ForSale = 3);

VELK_ENUM(EquipmentStatus, Active = 0, Deleted = 1);

VELK_ENUM(EquipmentUpgradeCategory, PassiveSkillLevelUp = 1, PassiveSkillLevelDown = 2, AttackUp = 11,
          PhysicalDefenseUp = 13, MagicalDefenseUp = 14, ElementUp = 15, HpUp = 16, SpUp = 17);

} // namespace Velk
