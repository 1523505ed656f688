#pragma once

#include "engine/core/Ptr.h"

namespace Velk {

struct PassiveSkillDetailModel;

/// The fields of an ability value set.
struct AbilityValues {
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
    int CriticalRateValue = 0;
    /// Percent points.
    int CriticalDamageValue = 0;
    /// Milliseconds.
    int OptionMonsterCoolTimeValue = 0;
    /// Percent points.
    int BreakValue = 0;
    /// SP points.
    int SpConsumptionValue = 0;
    /// Percent points.
    int SpConsumptionRateValue = 0;
    int TapAttackSpRegainValue = 0;
    int SkillChainDamageValue = 0;
    int MoveSpeedRateValue = 0;
    int PoisonAddValue = 0, PoisonDurationValue = 0, PoisonDecorationIdValue = 0;
    int IncinerationAddValue = 0, IncinerationDurationValue = 0, IncinerationDecorationIdValue = 0;
    int FreezeAddValue = 0, FreezeDurationValue = 0, FreezeDecorationIdValue = 0;
};

/// The sum of passive-skill details by effect type: for each status value an amount to add and a percentage to
/// multiply by, then the special values and the status attacks. The detail's target type is not looked at.
struct AbilityValueSet : Object, AbilityValues {
    /// Up types add the detail's first value, down types subtract it; a detail without a value adds nothing. A
    /// status attack needs two values: its amount adds up, its duration is the longest, its decoration the last.
    void AddAbility(const PassiveSkillDetailModel& detail);
    void Reset() { static_cast<AbilityValues&>(*this) = AbilityValues{}; }

private:
    void AddStatusAttack(const PassiveSkillDetailModel& detail, int& add, int& duration, int& decorationId);
};

/// One optional ability set per part of a unit.
struct UnitAbilityValueSet : Object {
    UnitAbilityValueSet() = default;
    /// Four new empty sets.
    static Ptr<UnitAbilityValueSet> CreateEmpty();

    Ptr<AbilityValueSet> MountMonster;
    Ptr<AbilityValueSet> Weapon;
    Ptr<AbilityValueSet> Accessory1;
    Ptr<AbilityValueSet> Accessory2;
};

} // namespace Velk
