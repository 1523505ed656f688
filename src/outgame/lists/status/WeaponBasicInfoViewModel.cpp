/*
 * Shows the name, type, element and stars of a weapon or an accessory, read from its master
 * record.
 */
#include "outgame/lists/status/WeaponBasicInfoViewModel.h"

#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"

namespace Velk {

VELK_REGISTER(WeaponBasicInfoViewModel) {}

void WeaponBasicInfoViewModel::Setup(const WeaponModel& weapon) {
    m_Name.Set(weapon.Name);
    m_WeaponType.Set(weapon.WeaponType);
    m_ElementalType.Set(weapon.ElementalType);
    m_Rarity.Set(RarityExtension::ToThumbnailStarType(weapon.Rarity));
}

void WeaponBasicInfoViewModel::Setup(const AccessoryModel& accessory) {
    m_Name.Set(accessory.Name);
    // Both overloads write the same four properties without a reset, so these None values clear
    // what an earlier weapon left.
    m_WeaponType.Set(Velk::WeaponType::None);
    m_ElementalType.Set(Velk::ElementalType::None);
    m_Rarity.Set(RarityExtension::ToThumbnailStarType(accessory.Rarity));
}

} // namespace Velk
