#pragma once

namespace Velk {

struct UserWeaponModel;
struct WeaponModel;

/// The weapon that a unit carries: an owned one with its own attack and elemental points, or the default weapon of a
/// master record, which adds nothing.
struct WeaponData {
    /// A default weapon.
    explicit WeaponData(Ptr<WeaponModel> weapon);
    /// An owned weapon; its master record is the user record's.
    explicit WeaponData(const Ptr<UserWeaponModel>& userWeapon);

    static WeaponData CreateDefault(Ptr<WeaponModel> weapon) { return WeaponData(std::move(weapon)); }

    Ptr<WeaponModel> Weapon;
    /// None for a default weapon.
    Ptr<UserWeaponModel> UserWeapon;
    bool IsDefault = true;
    int32_t Attack = 0;
    int32_t ElementalPoint = 0;
};

} // namespace Velk
