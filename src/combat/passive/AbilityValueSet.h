#pragma once

#include "engine/core/Ptr.h"

namespace Velk {

/// The always-active ability bonuses of one part of a unit: for each value an amount to add and a percentage to
/// multiply by.
struct AbilityValueSet : Object {
    int HpAddValue = 0, HpMulValue = 0;
    int SpAddValue = 0, SpMulValue = 0;
    int AtkAddValue = 0, AtkMulValue = 0;
    int DefAddValue = 0, DefMulValue = 0;
    int MdefAddValue = 0, MdefMulValue = 0;
    int FireAddValue = 0, FireMulValue = 0;
    int WindAddValue = 0, WindMulValue = 0;
    int ThunderAddValue = 0, ThunderMulValue = 0;
    int WaterAddValue = 0, WaterMulValue = 0;
    int LightAddValue = 0, LightMulValue = 0;
    int DarkAddValue = 0, DarkMulValue = 0;
};

/// One optional ability set per part of a unit.
struct UnitAbilityValueSet : Object {
    Ptr<AbilityValueSet> MountMonster;
    Ptr<AbilityValueSet> Weapon;
    Ptr<AbilityValueSet> Accessory1;
    Ptr<AbilityValueSet> Accessory2;
};

} // namespace Velk
