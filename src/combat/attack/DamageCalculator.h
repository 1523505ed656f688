#pragma once

#include "combat/attack/DamageValue.h"
#include "engine/core/Ptr.h"

namespace Velk {

class AttackData;
class Character;
class CharacterStatus;
struct HitProcessInfo;
class IBattleStatus;
class IDamageData;
class IRegionBattleStatus;
class ISkillModel;

/// The damage formula: one hit of an attacker's status on a target's body region becomes a `DamageValue`. It keeps no
/// state; its random draws come from the engine's shared source, one or two per hit as the target needs.
class DamageCalculator {
public:
    static constexpr float DEF_COEFFICIENT_STEP_1 = 2.5f;
    static constexpr float DEF_COEFFICIENT_STEP_2 = 2.5f;
    static constexpr float DEF_COEFFICIENT_STEP_3 = 2.5f;
    static constexpr float DEF_COEFFICIENT_STEP_LIMIT_1 = 2.0f;
    static constexpr float DEF_COEFFICIENT_STEP_LIMIT_2 = 4.0f;
    static constexpr float ELEMENT_ATK_CORRECTION = 0.5f;
    static constexpr float ELEMENT_DEF_CORRECTION = 0.4f;
    static constexpr float DEF_ADVANTAGEOUS_CORRECTION = 2.1f;
    static constexpr float DEF_USUALLY_CORRECTION = 0.7f;
    static constexpr float DEF_DISADVANTAGE_CORRECTION = 0.25f;
    static constexpr float ELEMENT_COEFFICIENT_MIN = 0.7f;
    static constexpr float ELEMENT_COEFFICIENT_MAX = 2.5f;
    static constexpr float ELEMENT_DAMAGE_COEFFICIENT_B = -5.0f;
    static constexpr float NON_ATTRIBUTE_CORRECTION = 1.1f;

    static DamageCalculator& Instance();

    /// The hit handler's entry: a fixed amount for a fixed-damage attack, else the formula on the touched region.
    static Ptr<DamageValue> Calcuate(IBattleStatus& attackStatus, Character& receiver, const HitProcessInfo& hit,
                                     const IDamageData& attackData);
    Ptr<DamageValue> _Calcuate(IBattleStatus& attackStatus, Character& receiver, const HitProcessInfo& hit,
                               const IDamageData& attackData);

    /// The target-side wrapper: break, freeze and enemy flags of the target, then the companion-monster reduction.
    Ptr<DamageValue> CalcuateAttackToCharacter(IBattleStatus& attackStatus, Character& target,
                                               IRegionBattleStatus* defenceRegion, const IDamageData& attackData);
    /// The core of the formula.
    Ptr<DamageValue> CalculateAttackToCharacter(IBattleStatus& attackStatus, const CharacterStatus& defenceStatus,
                                                IRegionBattleStatus* defenceRegion, bool isBreaking, bool isUnfreeze,
                                                const IDamageData& attackData, bool isDamageToEnemy);

    /// How many full tap combos the player needs to defeat the receiver; int max when it cannot.
    static int CalculateRequireTapComboCount(Character& player, Character& receiver);
    /// One plain attack of the enemy on the player, without randomness.
    static int CalcurateSimpleDamageValue(Character& enemy, Character& player);

    float CalcuateBaseDamage(const IBattleStatus& attackStatus, const IDamageData& attackData,
                             const IRegionBattleStatus* region) const;
    float CalcSkillAttackMultiplier(const IDamageData& attackData) const;
    void GetAttackTypeStatus(const IBattleStatus& attackStatus, const IDamageData& attackData,
                             const IRegionBattleStatus* region, float& atk, float& def) const;
    float CaluculateElementMultiplier(const IDamageData& attackData, const IBattleStatus& attackStatus,
                                      const IRegionBattleStatus* region, ElementalType defenderElement,
                                      AffinityType& affinity) const;
    float CalculateElementMultiplier(const ISkillModel& skill, const IBattleStatus& attackStatus,
                                     const IRegionBattleStatus* region, ElementalType defenderElement,
                                     int actionElementalPower, float valueRate, AffinityType& affinity) const;
    bool IsNoElementValue(const IRegionBattleStatus* region) const;
    float CalcElementalAttack(const IBattleStatus& attackStatus, ElementalType type) const;
    float CalcSkillElementRate(ElementalType type, ElementalType attackElement, const ISkillModel& skill) const;
    float CalcElementalDamage(ElementalType type, float elementAttack, const IRegionBattleStatus* region,
                              float coefficient) const;
    float CalcDamageMultiplier(const IBattleStatus& attackStatus, bool isBreaking, bool isUnfreeze,
                               bool isDamageToEnemy, bool& isCritical) const;
    float CalcTotalDamageMultiplier(const IBattleStatus& attackStatus) const;
    bool DrawCriticalLottery(const IBattleStatus& attackStatus) const;
    float CalcCriticalDamageMultiplier(const IBattleStatus& attackStatus, float multiplier, float spread) const;

    float CalculateBaseDamage(float atk, float def, float skillCoef) const;
    float CalcDefenceCoef(float atk, float def) const;
    float CalcuateAttributeCorrectionValue(float value, AffinityType affinity) const;
    bool IsAdvantagedAttackType(AttackType attackType, int pDef, int mDef, int pAtk, int mAtk) const;
    float CalcSkillElementAttackMultiplier(ElementalType elementType, ElementalType mainType, const ISkillModel& skill,
                                           float elementalPower, float valueRate) const;
    float CalcSkillElementAttackMultiplier(float rate, float elementalPower, float valueRate) const;
    float CalcRandomDamageMultiplier() const;
    void GetRandomDamageMultiplierRange(float& min, float& max) const;
    int CalcDamageValue(float base, float element, float final) const;
};

} // namespace Velk
