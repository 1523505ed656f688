/*
 * Fills the record from either source; a null user weapon gives a default one with no master
 * record and zero points.
 */
#include "actors/assembly/WeaponData.h"

#include "data/equipment/WeaponRecords.h"

namespace Velk {

WeaponData::WeaponData(Ptr<WeaponModel> weapon) : Weapon(std::move(weapon)) {}

WeaponData::WeaponData(const Ptr<UserWeaponModel>& userWeapon)
    : Weapon(userWeapon ? userWeapon->Weapon() : nullptr), UserWeapon(userWeapon), IsDefault(!userWeapon),
      Attack(userWeapon ? userWeapon->Attack : 0), ElementalPoint(userWeapon ? userWeapon->ElementalPoint : 0) {}

} // namespace Velk
