/*
 * Folds passive-skill details into the running totals of an AbilityValueSet. AddAbility sends the
 * three status attacks to AddStatusAttack, which updates three fields at once; other details go
 * through FieldOf, which picks one field, and IsDown, which picks the sign. The totals grow with
 * each call until Reset, and the order of calls matters only for the decoration of a status
 * attack, where the last one wins.
 */
#include "combat/passive/AbilityValueSet.h"

#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

namespace {

/// The field of a value type: the add field for the plain types, the percentage for their multiplying twins.
int* FieldOf(AbilityValueSet& set, PassiveSkillType type) {
    using enum PassiveSkillType;
    // Up and Down of one value share a field, so the pointer alone does not tell the direction;
    // the caller has to ask IsDown. The pointer leads into the given set and is valid only as long
    // as that set.
    switch (type) {
    case AttackUp:
    case AttackDown:
        return &set.AtkAddValue;
    case PhysicalDefenseUp:
    case PhysicalDefenseDown:
        return &set.DefAddValue;
    case MagicalDefenseUp:
    case MagicalDefenseDown:
        return &set.MdefAddValue;
    case FireElementUp:
    case FireElementDown:
        return &set.FireAddValue;
    case WindElementUp:
    case WindElementDown:
        return &set.WindAddValue;
    case ThunderElementUp:
    case ThunderElementDown:
        return &set.ThunderAddValue;
    case WaterElementUp:
    case WaterElementDown:
        return &set.WaterAddValue;
    case LightElementUp:
    case LightElementDown:
        return &set.LightAddValue;
    case DarkElementUp:
    case DarkElementDown:
        return &set.DarkAddValue;
    case HpUp:
    case HpDown:
        return &set.HpAddValue;
    case SpUp:
    case SpDown:
        return &set.SpAddValue;
    case AttackUpMul:
    case AttackDownMul:
        return &set.AtkMulValue;
    case PhysicalDefenseUpMul:
    case PhysicalDefenseDownMul:
        return &set.DefMulValue;
    case MagicalDefenseUpMul:
    case MagicalDefenseDownMul:
        return &set.MdefMulValue;
    case FireElementUpMul:
    case FireElementDownMul:
        return &set.FireMulValue;
    case WindElementUpMul:
    case WindElementDownMul:
        return &set.WindMulValue;
    case ThunderElementUpMul:
    case ThunderElementDownMul:
        return &set.ThunderMulValue;
    case WaterElementUpMul:
    case WaterElementDownMul:
        return &set.WaterMulValue;
    case LightElementUpMul:
    case LightElementDownMul:
        return &set.LightMulValue;
    case DarkElementUpMul:
    case DarkElementDownMul:
        return &set.DarkMulValue;
    case HpUpMul:
    case HpDownMul:
        return &set.HpMulValue;
    case SpUpMul:
    case SpDownMul:
        return &set.SpMulValue;
    case CrtRateUp:
    case CrtRateDown:
        return &set.CriticalRateValue;
    case CrtDamageUp:
    case CrtDamageDown:
        return &set.CriticalDamageValue;
    case CoolTimeUp:
    case CoolTimeDown:
        return &set.OptionMonsterCoolTimeValue;
    case BreakUp:
    case BreakDown:
        return &set.BreakValue;
    case ConsumedSpUp:
    case ConsumedSpDown:
        return &set.SpConsumptionValue;
    case ConsumedSpUpMul:
    case ConsumedSpDownMul:
        return &set.SpConsumptionRateValue;
    // This type and the next two have no Down twin here, so their fields shrink only through a
    // negative detail value.
    case SkillChainDamageUp:
        return &set.SkillChainDamageValue;
    case MovementSpeedUp:
        return &set.MoveSpeedRateValue;
    case AttackSpHealUp:
        return &set.TapAttackSpRegainValue;
    // Null means that the type has no single field, as with the status attacks; AddAbility then
    // leaves the set unchanged.
    default:
        return nullptr;
    }
}

/// The types that subtract their value.
bool IsDown(PassiveSkillType type) {
    using enum PassiveSkillType;
    // Keep this list in step with FieldOf: a Down type that has a field there but is absent here
    // would fall to the default and raise the total instead of lowering it.
    switch (type) {
    case AttackDown:
    case PhysicalDefenseDown:
    case MagicalDefenseDown:
    case FireElementDown:
    case WindElementDown:
    case ThunderElementDown:
    case WaterElementDown:
    case LightElementDown:
    case DarkElementDown:
    case HpDown:
    case SpDown:
    case AttackDownMul:
    case PhysicalDefenseDownMul:
    case MagicalDefenseDownMul:
    case FireElementDownMul:
    case WindElementDownMul:
    case ThunderElementDownMul:
    case WaterElementDownMul:
    case LightElementDownMul:
    case DarkElementDownMul:
    case HpDownMul:
    case SpDownMul:
    case CrtRateDown:
    case CrtDamageDown:
    case CoolTimeDown:
    case BreakDown:
    case ConsumedSpDown:
    case ConsumedSpDownMul:
        return true;
    default:
        return false;
    }
}

} // namespace

// Writes straight into the three fields passed by reference. Starting from zeros, details {20, 5,
// 3} and then {10, 4} give amount 30, duration 5 and decoration 3.
void AbilityValueSet::AddStatusAttack(const PassiveSkillDetailModel& detail, int& add, int& duration,
                                      int& decorationId) {
    // With a single value even the amount is dropped, since the duration is missing.
    if (detail.Values.size() < 2)
        return;
    add += detail.Values[0];
    duration = std::max(duration, detail.Values[1]);
    // Two values leave the decoration as it was: there is no third to read.
    if (detail.Values.size() >= 3)
        decorationId = detail.Values[2];
}

void AbilityValueSet::AddAbility(const PassiveSkillDetailModel& detail) {
    // Status attacks come first because they spread over three fields, which FieldOf cannot
    // express. Each case returns so that the single-value path below is not reached.
    switch (detail.Type) {
    case PassiveSkillType::PoisonAttack:
        AddStatusAttack(detail, PoisonAddValue, PoisonDurationValue, PoisonDecorationIdValue);
        return;
    case PassiveSkillType::IncinerationAttack:
        AddStatusAttack(detail, IncinerationAddValue, IncinerationDurationValue, IncinerationDecorationIdValue);
        return;
    case PassiveSkillType::FreezeAttack:
        AddStatusAttack(detail, FreezeAddValue, FreezeDurationValue, FreezeDecorationIdValue);
        return;
    default:
        break;
    }
    // Values[0] is read below, so an empty list has to stop here.
    if (detail.Values.empty())
        return;
    // Only the first value counts and nothing is clamped: AttackDown with 15 turns an AtkAddValue
    // of 40 into 25, and a total may go below zero.
    if (int* field = FieldOf(*this, detail.Type))
        *field += IsDown(detail.Type) ? -detail.Values[0] : detail.Values[0];
}

// All four parts are non-null here, unlike the result of AlwaysActiveAbility::Get for a unit,
// where an absent part stays null.
Ptr<UnitAbilityValueSet> UnitAbilityValueSet::CreateEmpty() {
    const auto set = Make<UnitAbilityValueSet>();
    set->MountMonster = Make<AbilityValueSet>();
    set->Weapon = Make<AbilityValueSet>();
    set->Accessory1 = Make<AbilityValueSet>();
    set->Accessory2 = Make<AbilityValueSet>();
    return set;
}

} // namespace Velk
