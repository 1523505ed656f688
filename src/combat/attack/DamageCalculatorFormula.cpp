// The parts of the damage formula that read only the two statuses and the attack.

#include "combat/attack/AttackData.h"
#include "combat/attack/DamageCalculator.h"
#include "combat/status/BattleStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/skills/ISkillModel.h"
#include "data/tuning/ClientConfig.h"
#include "engine/core/Log.h"
#include "engine/core/random/Random.h"

namespace Velk {

namespace {

// Used for the defending side. Dark is included, so a region's Dark value still adds resistance
// against the other elements.
constexpr std::array<ElementalType, 6> REGION_ELEMENTS = {ElementalType::Fire,    ElementalType::Wind,
                                                          ElementalType::Thunder, ElementalType::Water,
                                                          ElementalType::Light,   ElementalType::Dark};
/// Dark is not summed into element damage.
constexpr std::array<ElementalType, 5> ATTACK_ELEMENTS = {
    ElementalType::Fire, ElementalType::Wind, ElementalType::Thunder, ElementalType::Water, ElementalType::Light};

// Bounds of the damage spread in steps of SPREAD_STEP: -30 * 0.001 lowers the multiplier to 0.97.
constexpr int SPREAD_MIN = -30;
constexpr int SPREAD_END = 30;
constexpr float SPREAD_STEP = 0.001f;

} // namespace

DamageCalculator& DamageCalculator::Instance() {
    static DamageCalculator instance;
    return instance;
}

// Skill and action power are percentages. Action power 80, skill power 150, a value rate of 1 and
// a chain multiplier of 1.2 give 0.8 * 1.5 * 1.2 = 1.44. Without a skill its factor is 1.
float DamageCalculator::CalcSkillAttackMultiplier(const IDamageData& attackData) const {
    const Ptr<ISkillModel> skill = attackData.skill();
    const float skillFactor = skill ? static_cast<float>(skill->GetAttackPower()) * 0.01f : 1.0f;
    const float actionPower = static_cast<float>(attackData.attackActionModel()->AttackPower) * 0.01f;
    return attackData.AttackValueRate() * attackData.skillChainDamageMultiplier() * (actionPower * skillFactor);
}

// Every type other than physical uses the magic pair. A null region means a defence of 0.
void DamageCalculator::GetAttackTypeStatus(const IBattleStatus& attackStatus, const IDamageData& attackData,
                                           const IRegionBattleStatus* region, float& atk, float& def) const {
    if (attackData.AttackType() == AttackType::PhysicalAttack) {
        atk = static_cast<float>(attackStatus.Atk());
        def = region ? static_cast<float>(region->Def()) : 0.0f;
    } else {
        atk = static_cast<float>(attackStatus.MagicAtk());
        def = region ? static_cast<float>(region->MagicDef()) : 0.0f;
    }
}

// Damage grows with attack squared over attack plus defence. With a multiplier of 1, attack 1000
// against defence 1000 gives 1000000 / (2000 * 2.5) = 200, and against defence 0 it gives 400.
float DamageCalculator::CalcuateBaseDamage(const IBattleStatus& attackStatus, const IDamageData& attackData,
                                           const IRegionBattleStatus* region) const {
    const float skillMultiplier = CalcSkillAttackMultiplier(attackData);
    if (skillMultiplier <= 0)
        return 0;
    float atk = 0;
    float def = 0;
    GetAttackTypeStatus(attackStatus, attackData, region, atk, def);
    // Keep 0.0f as the first argument. If attack and defence are both 0 the quotient is NaN, and
    // std::max then returns its first argument, so the result is 0.
    return std::max(0.0f, skillMultiplier * atk * atk / ((atk + def) * DEF_COEFFICIENT_STEP_1));
}

// Looks at the sum of the six values, so a sum of zero or below counts as no element, as does a
// null region.
bool DamageCalculator::IsNoElementValue(const IRegionBattleStatus* region) const {
    if (!region)
        return true;
    float sum = 0;
    for (const ElementalType type : REGION_ELEMENTS)
        sum += region->GetElementValue(type);
    return sum < std::numeric_limits<float>::denorm_min();
}

// Half of the attacker's value, so 200 counts as 100. Zero and negative values become exactly 0,
// which the caller tests for to skip the element.
float DamageCalculator::CalcElementalAttack(const IBattleStatus& attackStatus, ElementalType type) const {
    const float value = attackStatus.GetMainElementValue(type);
    return value <= 0 ? 0.0f : value * ELEMENT_ATK_CORRECTION;
}

// The attack element takes the first power even when it was forced from the attacker and differs
// from the skill's first type. If an element matches several slots the earliest wins, and one that
// matches none has a rate of 0.
float DamageCalculator::CalcSkillElementRate(ElementalType type, ElementalType attackElement,
                                             const ISkillModel& skill) const {
    if (type == attackElement)
        return static_cast<float>(skill.GetElementPower1()) * 0.01f;
    if (type == skill.GetElementType2())
        return static_cast<float>(skill.GetElementPower2()) * 0.01f;
    if (type == skill.GetElementType3())
        return static_cast<float>(skill.GetElementPower3()) * 0.01f;
    return 0;
}

// Scales a resistance, not damage, so Good makes the defence stronger: a region value of 100
// counts as 210 for Good, 25 for Bad and 70 otherwise.
float DamageCalculator::CalcuateAttributeCorrectionValue(float value, AffinityType affinity) const {
    switch (affinity) {
    case AffinityType::Good:
        return value * DEF_ADVANTAGEOUS_CORRECTION;
    case AffinityType::Bad:
        return value * DEF_DISADVANTAGE_CORRECTION;
    default:
        return value * DEF_USUALLY_CORRECTION;
    }
}

// All positive element values of the region add to the resistance, each weighted by its affinity
// against the attacking element. A single value of 100 with no special affinity gives 100 * 0.7 *
// 0.4 = 28, so an element attack of 100 with coefficient 1 yields about 3.57.
float DamageCalculator::CalcElementalDamage(ElementalType type, float elementAttack, const IRegionBattleStatus* region,
                                            float coefficient) const {
    if (elementAttack <= 0 || coefficient <= 0)
        return 0;
    float resistance = 0;
    if (region) {
        for (const ElementalType element : REGION_ELEMENTS) {
            const float value = region->GetElementValue(element);
            if (value > 0)
                resistance +=
                    CalcuateAttributeCorrectionValue(value, AttributeTypeExtension::CheckAffinity(element, type));
        }
        resistance *= ELEMENT_DEF_CORRECTION;
    }
    // Zero resistance is replaced by 1, which avoids a division by zero and lets the element
    // attack through undivided.
    return std::max(0.0f, elementAttack / (resistance == 0 ? 1.0f : resistance) * coefficient);
}

// Yields a factor for the base damage, not an amount to add. The affinity is set before the first
// return, so the caller receives it on every path.
float DamageCalculator::CalculateElementMultiplier(const ISkillModel& skill, const IBattleStatus& attackStatus,
                                                   const IRegionBattleStatus* region, ElementalType defenderElement,
                                                   int actionElementalPower, float valueRate,
                                                   AffinityType& affinity) const {
    const ElementalType attackElement =
        skill.IsForceAttackerElement() ? attackStatus.Element() : skill.GetElementType1();
    affinity = AttributeTypeExtension::CheckAffinity(attackElement, defenderElement);
    const bool noElementRegion = IsNoElementValue(region);
    // An attack without an element gets the 1.1 bonus against a region without element values and
    // stays neutral at 1 against the rest.
    if (attackElement == ElementalType::None)
        return noElementRegion ? NON_ATTRIBUTE_CORRECTION : 1.0f;

    float elementDamage = 0;
    for (const ElementalType type : ATTACK_ELEMENTS) {
        const float elementAttack = CalcElementalAttack(attackStatus, type);
        if (elementAttack == 0)
            continue;
        const float rate = CalcSkillElementRate(type, attackElement, skill);
        if (rate <= 0)
            continue;
        const float coefficient =
            CalcSkillElementAttackMultiplier(rate, static_cast<float>(actionElementalPower), valueRate);
        if (coefficient <= 0)
            continue;
        elementDamage += CalcElementalDamage(type, elementAttack, region, coefficient);
    }
    // Such a region has nothing to weigh the attack against, so an elemental attack gets the same
    // flat 1.1 as one without an element.
    if (noElementRegion)
        return NON_ATTRIBUTE_CORRECTION;
    // A saturating curve, 2.5 - 1.8 * 5 / (damage + 5). Element damage 0 gives 0.7, 5 gives 1.6
    // and 15 gives 2.05, with 2.5 as the limit. The sum is never negative, so the divisor is at
    // least 5.
    return ELEMENT_COEFFICIENT_MAX - (ELEMENT_COEFFICIENT_MAX - ELEMENT_COEFFICIENT_MIN) *
                                         -ELEMENT_DAMAGE_COEFFICIENT_B / (elementDamage - ELEMENT_DAMAGE_COEFFICIENT_B);
}

float DamageCalculator::CaluculateElementMultiplier(const IDamageData& attackData, const IBattleStatus& attackStatus,
                                                    const IRegionBattleStatus* region, ElementalType defenderElement,
                                                    AffinityType& affinity) const {
    // Set first so that the early returns below also leave a defined affinity.
    affinity = AffinityType::None;
    if (attackData.IgnoreElementEfficient())
        return 1;
    const Ptr<ISkillModel> skill = attackData.skill();
    if (!skill) {
        EngineLog::Warning("[DamageCalulator.CalucuateElementDamage] スキル情報がないので属性計算を行いませんでした。");
        return 1;
    }
    return CalculateElementMultiplier(*skill, attackStatus, region, defenderElement,
                                      attackData.attackActionModel()->ElementalPower, attackData.AttackValueRate(),
                                      affinity);
}

float DamageCalculator::CalcTotalDamageMultiplier(const IBattleStatus& attackStatus) const {
    return attackStatus.TotalDamageMultiplier();
}

// The two chances add up as percentage points: 25 from the config and 10 from the status make a
// draw below 35 critical. A sum of 0 or less never is.
bool DamageCalculator::DrawCriticalLottery(const IBattleStatus& attackStatus) const {
    return Random::Range(0, 100) < ClientConfig::GetCriticalProbability() + attackStatus.CriticalProbability();
}

float DamageCalculator::CalcRandomDamageMultiplier() const {
    return 1 + static_cast<float>(Random::Range(SPREAD_MIN, SPREAD_END)) * SPREAD_STEP;
}

// These bounds are written out separately and do not follow the SPREAD constants, so a change to
// the spread has to be made in both places.
void DamageCalculator::GetRandomDamageMultiplierRange(float& min, float& max) const {
    min = 0.97f;
    max = 1.03f;
}

// The status bonus is added to the configured rate before multiplying: (1.5 + 0.25) * 1 with a
// spread of 0.98 gives 1.715.
float DamageCalculator::CalcCriticalDamageMultiplier(const IBattleStatus& attackStatus, float multiplier,
                                                     float spread) const {
    return spread * (multiplier * (ClientConfig::GetCriticalRate() + attackStatus.CriticalDamageMultiplier()));
}

float DamageCalculator::CalcDamageMultiplier(const IBattleStatus& attackStatus, bool isBreaking, bool isUnfreeze,
                                             bool isDamageToEnemy, bool& isCritical) const {
    const float multiplier = CalcTotalDamageMultiplier(attackStatus);
    isCritical = false;
    // Leaves before any draw and before the break check, so estimates are repeatable and never
    // critical.
    if (attackStatus.IsConstantStatus())
        return multiplier;
    // A forced critical skips the lottery and its random draw. Targets that are not enemies draw
    // none either, and become critical only through the break check below.
    if (isDamageToEnemy)
        isCritical = isUnfreeze || DrawCriticalLottery(attackStatus);
    const float spread = CalcRandomDamageMultiplier();
    if (isBreaking)
        isCritical = true;
    return isCritical ? CalcCriticalDamageMultiplier(attackStatus, multiplier, spread) : multiplier * spread;
}

// The != flips the comparison for physical attacks. With physical defence 80 and magic defence
// 120, physical has the advantage and magic does not. Equal defences are decided by the attacker's
// higher attack value, and if those are equal too, both types count as advantaged.
bool DamageCalculator::IsAdvantagedAttackType(AttackType attackType, int pDef, int mDef, int pAtk, int mAtk) const {
    const bool physical = attackType == AttackType::PhysicalAttack;
    if (pDef != mDef)
        return (pDef > mDef) != physical;
    if (pAtk == mAtk)
        return true;
    return (pAtk < mAtk) != physical;
}

// The same product and rounding up as in CalculateAttackToCharacter, for factors already at hand:
// 100 * 1.1 * 0.97 = 106.7 becomes 107.
int DamageCalculator::CalcDamageValue(float base, float element, float final) const {
    return static_cast<int>(std::ceil(base * element * final));
}

// The curve of CalcuateBaseDamage for plain numbers, with the skill coefficient applied last.
// Attack and defence both 0 give 0 here as well, through the same order of std::max arguments.
float DamageCalculator::CalculateBaseDamage(float atk, float def, float skillCoef) const {
    return std::max(0.0f, atk * atk / ((atk + def) * CalcDefenceCoef(atk, def)) * skillCoef);
}

// The divisor is the same for every attack and defence, so both parameters are ignored.
float DamageCalculator::CalcDefenceCoef(float /*atk*/, float /*def*/) const {
    return DEF_COEFFICIENT_STEP_1;
}

// Looks up the rate itself and returns 0 for an element the skill does not carry.
float DamageCalculator::CalcSkillElementAttackMultiplier(ElementalType elementType, ElementalType mainType,
                                                         const ISkillModel& skill, float elementalPower,
                                                         float valueRate) const {
    const float rate = CalcSkillElementRate(elementType, mainType, skill);
    return rate <= 0 ? 0.0f : elementalPower * 0.01f * rate * valueRate;
}

// For callers that already hold the rate, as CalculateElementMultiplier does after filtering out
// rates of 0 or less. Elemental power 120, rate 0.5 and value rate 1 give 0.6.
float DamageCalculator::CalcSkillElementAttackMultiplier(float rate, float elementalPower, float valueRate) const {
    return elementalPower * 0.01f * rate * valueRate;
}

} // namespace Velk
