// The target-side parts of the damage formula and its estimates.

#include "combat/attack/DamageCalculator.h"

#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/passive/PassiveSkillModule.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

namespace {

// Larger than or equal to every int, so a plain comparison ranks it behind any real combo count.
constexpr int NOT_REACHABLE = 2147483647;

// Clamping at 0 keeps one skill from lowering the sum of a combo estimate.
int PlainValue(const DamageValue& value) {
    return value.IsShrinkOnly() ? 0 : std::max(0, value.GetRawValue());
}

} // namespace

Ptr<DamageValue> DamageCalculator::Calcuate(IBattleStatus& attackStatus, Character& receiver, const HitProcessInfo& hit,
                                            const IDamageData& attackData) {
    return Instance()._Calcuate(attackStatus, receiver, hit, attackData);
}

// Fixed damage takes the action's AttackPower as the final amount, so 250 means 250: defence,
// element, critical, spread and the companion reduction are all bypassed.
Ptr<DamageValue> DamageCalculator::_Calcuate(IBattleStatus& attackStatus, Character& receiver,
                                             const HitProcessInfo& hit, const IDamageData& attackData) {
    if (attackData.isFixedDamage())
        return Make<DamageValue>(attackData.attackActionModel()->AttackPower, false, AffinityType::None, true);
    IRegionBattleStatus* region = receiver.Status()->GetRegion(hit.hitCollider);
    return CalcuateAttackToCharacter(attackStatus, receiver, region, attackData);
}

// A target without a break module or enchant status counts as not breaking and not frozen. The
// enemy flag matters because CalcDamageMultiplier draws for a critical only against enemies.
Ptr<DamageValue> DamageCalculator::CalcuateAttackToCharacter(IBattleStatus& attackStatus, Character& target,
                                                             IRegionBattleStatus* defenceRegion,
                                                             const IDamageData& attackData) {
    const Ptr<BreakModule> breakModule = target.GetModule<BreakModule>();
    const bool isBreaking = breakModule && breakModule->IsBreaking();
    const Ptr<EnchantStatus> enchant = target.GetEnchantStatus();
    const bool isUnfreeze = enchant && enchant->IsForceCritical();
    const bool isDamageToEnemy = target.CharacterType() == CharacterParameter::CharacterType::Enemy;
    Ptr<DamageValue> value = CalculateAttackToCharacter(attackStatus, *target.Status(), defenceRegion, isBreaking,
                                                        isUnfreeze, attackData, isDamageToEnemy);
    const Ptr<ISkillModel> skill = attackData.skill();
    if (target.CharacterType() == CharacterParameter::CharacterType::OptionMonster && skill) {
        // The reduction is a percentage and the result is cut down to a whole number: 30 on a raw
        // 205 gives 70 * 205 * 0.01 = 143.5, so 143. The lower bound of 1 also lifts a raw 0 to 1
        // once a reduction applies.
        const int reduction = skill->GetDamageReductionToOptionMonster();
        if (reduction > 0)
            value->SetValue(
                std::max(1, static_cast<int>(static_cast<float>((100 - reduction) * value->GetRawValue()) * 0.01f)));
    }
    return value;
}

// Multiplies base, element and final multiplier. The element and multiplier calls also fill
// affinity and isCritical, so both must run before the DamageValue is made.
Ptr<DamageValue> DamageCalculator::CalculateAttackToCharacter(IBattleStatus& attackStatus,
                                                              const CharacterStatus& defenceStatus,
                                                              IRegionBattleStatus* defenceRegion, bool isBreaking,
                                                              bool isUnfreeze, const IDamageData& attackData,
                                                              bool isDamageToEnemy) {
    const float base = CalcuateBaseDamage(attackStatus, attackData, defenceRegion);
    AffinityType affinity = AffinityType::None;
    const float element =
        CaluculateElementMultiplier(attackData, attackStatus, defenceRegion, defenceStatus.Element(), affinity);
    bool isCritical = false;
    const float multiplier = CalcDamageMultiplier(attackStatus, isBreaking, isUnfreeze, isDamageToEnemy, isCritical);
    // Rounds up, so any positive product deals at least 1: base 40.2, element 1.1 and multiplier 1
    // give 44.22, hence 45.
    const int raw = static_cast<int>(std::ceil(element * base * multiplier));
    // This flag goes into the result without changing the amount, which is already computed. It
    // stays true when there is no region or no skill to judge by.
    bool advantage = true;
    if (defenceRegion && attackData.skill())
        advantage = IsAdvantagedAttackType(attackData.AttackType(), defenceRegion->Def(), defenceRegion->MagicDef(),
                                           attackStatus.Atk(), attackStatus.MagicAtk());
    return Make<DamageValue>(raw, isCritical, affinity, advantage);
}

// Adds up one use of each tap skill for the player's mount type and divides the receiver's maximum
// HP, not its current HP, by that sum.
int DamageCalculator::CalculateRequireTapComboCount(Character& player, Character& receiver) {
    ConstantCharacterBattleStatus attacker(player);
    const Ptr<PlayerParameter> parameter = player.Parameter() ? player.Parameter()->PlayerParameter.Pin() : nullptr;
    if (!parameter)
        return NOT_REACHABLE;
    const auto& skills = Database::I().GetPlayerTapSkills(parameter->MountType);
    if (skills.empty())
        return NOT_REACHABLE;
    int sum = 0;
    for (const Ptr<PlayerTapSkillModel>& skill : skills) {
        if (!skill)
            continue;
        const SimpleAttackData attack(parameter->AttackType, skill);
        // A null passive status is passed, so the receiver's passives are left out of this
        // estimate. The region is owned here and must outlive the call below, which borrows a raw
        // pointer.
        const std::unique_ptr<IRegionBattleStatus> region =
            receiver.Status()->GetPermanentEffectiveRegion(parameter->AttackType, nullptr);
        sum += PlainValue(*Instance().CalcuateAttackToCharacter(attacker, receiver, region.get(), attack));
    }
    // Also guards the division below against zero.
    if (sum == 0)
        return NOT_REACHABLE;
    // A started combo counts as a whole one: 1000 HP against a sum of 300 gives 3.33, so 4.
    return static_cast<int>(std::ceil(static_cast<float>(receiver.Status()->HpMax()) / static_cast<float>(sum)));
}

// Repeatable because CalcDamageMultiplier returns before its draws for a constant status. Unlike
// the combo estimate, it includes the player's permanent passives in the defence.
int DamageCalculator::CalcurateSimpleDamageValue(Character& enemy, Character& player) {
    ConstantCharacterBattleStatus attacker(enemy);
    const SimpleAttackData attack = SimpleAttackData::CreateSimpleDummyAttack(enemy);
    Ptr<IPassiveSkillStatus> passive;
    if (const Ptr<PassiveSkillModule> module = player.GetModule<PassiveSkillModule>())
        passive = module->CreatePermanentPassiveSkillStatus();
    // Equal values choose physical. The type selects the player's region here, while the formula
    // reads the attack type from the attack itself.
    const AttackType type =
        attacker.Atk() < attacker.MagicAtk() ? AttackType::MagicalAttack : AttackType::PhysicalAttack;
    const std::unique_ptr<IRegionBattleStatus> region = player.Status()->GetPermanentEffectiveRegion(type, passive);
    return PlainValue(*Instance().CalcuateAttackToCharacter(attacker, player, region.get(), attack));
}

} // namespace Velk
