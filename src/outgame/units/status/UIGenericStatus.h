#pragma once

#include "data/GameEnums.h"

namespace Velk {

class AlwaysActiveAbilityFilter;
class StatusValueSet;
struct AccessoryModel;
struct PlayableCharacterModel;
struct UserAccessoryModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UserPartyUnitModel;
struct UserWeaponModel;
struct WeaponModel;

/// One value of a status, and whether it applies to the kind of thing at all; an inactive value is 0.
template <class T>
struct StatusParam {
    T Value{};
    bool IsActive = false;

    void SetValue(T value, bool active) {
        Value = active ? value : T{};
        IsActive = active;
    }
    void Sum(T value) { Value += value; }
};
using StatusParamInt = StatusParam<int32_t>;
using StatusParamFloat = StatusParam<float>;

/// The worth of a unit, a monster or a piece of equipment reduced to the fields that every list and detail reads.
/// It is built once from its records and not updated: a changed source needs a new one. A character's values are
/// percentage rates, a mount monster's absolute; one attack serves for physical and magical attack alike.
class UIGenericStatus : public Object {
public:
    static constexpr int32_t NonValue = 0;

    /// Every value 0 and inactive, and no name.
    UIGenericStatus() = default;
    /// A character's values as given; the limit-break steps are not kept.
    UIGenericStatus(std::string name, Velk::Rarity rarity, int32_t level, int32_t limitBreakStep,
                    int32_t maxLimitBreakStep, int32_t hp, int32_t sp, int32_t physicalAttack, int32_t physicalDefense,
                    int32_t magicalAttack, int32_t magicalDefense, int32_t elementalPoint, ElementalType type);
    explicit UIGenericStatus(const UserCharacterModel& userCharacter);
    /// At the level limit of its rarity, with its highest values.
    explicit UIGenericStatus(const PlayableCharacterModel& playableCharacter);
    /// The character's element value counts as it does riding that monster, when there is one.
    UIGenericStatus(const UserCharacterModel& userCharacter, const UserMountMonsterModel* userMountMonster);
    /// The master's name, not the nickname.
    explicit UIGenericStatus(const UserMountMonsterModel& userMountMonster);
    explicit UIGenericStatus(const UserOptionMonsterModel& userOptionMonster);
    explicit UIGenericStatus(const WeaponModel& weapon);
    UIGenericStatus(std::string name, Velk::Rarity rarity, int32_t physicalAttack, int32_t magicalAttack,
                    int32_t elementalPoint, ElementalType type);
    explicit UIGenericStatus(const AccessoryModel& accessory);
    /// An accessory's values as given; the level and the limit-break steps are not kept.
    UIGenericStatus(std::string name, Velk::Rarity rarity, int32_t level, int32_t limitBreakStep,
                    int32_t maxLimitBreakStep, int32_t hp, int32_t sp, int32_t physicalDefense, int32_t magicalDefense);
    /// The unit's total with its always-active abilities, and the battle power of all its elements; a unit without a
    /// character gives the fresh status.
    explicit UIGenericStatus(const UserPartyUnitModel& unit);
    explicit UIGenericStatus(const StatusValueSet& values);

    /// A fresh status whose name is the empty text.
    static Ptr<UIGenericStatus> CreateEmpty();
    /// The status of an owned item with the always-active abilities that the filter selects applied.
    static Ptr<UIGenericStatus> CreateAbilityAppliedWeaponStatus(const Ptr<UserWeaponModel>& userWeapon,
                                                                 const AlwaysActiveAbilityFilter& abilityFilter);
    static Ptr<UIGenericStatus> CreateAbilityAppliedAccessoryStatus(const Ptr<UserAccessoryModel>& userAccessory,
                                                                    const AlwaysActiveAbilityFilter& abilityFilter);
    /// With the nickname, the master's rarity and level 0.
    static Ptr<UIGenericStatus> CreateAbilityAppliedMountMonsterStatus(
        const Ptr<UserMountMonsterModel>& userMountMonster, const AlwaysActiveAbilityFilter& abilityFilter);
    /// The sums of the values and battle powers, every flag off. The element is the first status's alone, or with
    /// `isSumElementPoint` the sum of all with the last one's element.
    static Ptr<UIGenericStatus> Sum(const std::vector<Ptr<UIGenericStatus>>& statuses, bool isSumElementPoint);
    static int32_t CalcBattlePower(int32_t hp, int32_t sp, int32_t physicalAttack, int32_t physicalDefense,
                                   int32_t magicAttack, int32_t magicDefense, int32_t elementPoint);

    /// Absent until a constructor names it.
    const std::optional<std::string>& Name() const { return m_Name; }
    Velk::Rarity Rarity() const { return m_Rarity; }
    int32_t Level() const { return m_Level; }
    int32_t LimitBreakStep() const { return m_LimitBreakStep; }
    int32_t MaxLimitBreakStep() const { return m_MaxLimitBreakStep; }
    int32_t Hp() const { return m_Hp.Value; }
    int32_t Sp() const { return m_Sp.Value; }
    int32_t PhysicalAttack() const { return m_PhysicalAttack.Value; }
    int32_t PhysicalDefense() const { return m_PhysicalDefense.Value; }
    int32_t MagicalAttack() const { return m_MagicalAttack.Value; }
    int32_t MagicalDefense() const { return m_MagicalDefense.Value; }
    int32_t ElementPoint1() const { return m_ElementPoint1.Value; }
    int32_t ElementPoint2() const { return m_ElementPoint2.Value; }
    int32_t BattlePower() const { return m_BattlePower.Value; }
    float OpmonEval() const { return m_OpmonEval.Value; }
    bool IsActiveHp() const { return m_Hp.IsActive; }
    bool IsActiveSp() const { return m_Sp.IsActive; }
    bool IsActivePhysicalAttack() const { return m_PhysicalAttack.IsActive; }
    bool IsActivePhysicalDefense() const { return m_PhysicalDefense.IsActive; }
    bool IsActiveMagicalAttack() const { return m_MagicalAttack.IsActive; }
    bool IsActiveMagicalDefense() const { return m_MagicalDefense.IsActive; }
    bool IsActiveElementPoint1() const { return m_ElementPoint1.IsActive; }
    bool IsActiveElementPoint2() const { return m_ElementPoint2.IsActive; }
    bool IsActiveOpmonEval() const { return m_OpmonEval.IsActive; }
    ElementalType ElementType1() const { return m_ElementType1; }
    ElementalType ElementType2() const { return m_ElementType2; }
    bool IsCharacter() const { return m_IsCharacter; }

    /// The element parts of the battle power, from the present values.
    int32_t PhysicalAttackElementBP() const;
    int32_t PhysicalVitalDefenseElementBP() const;
    int32_t MagicAttackElementBP() const;
    int32_t MagicVitalDefenseElementBP() const;

private:
    struct Values {
        int32_t hp = 0, sp = 0, physicalAttack = 0, physicalDefense = 0, magicalAttack = 0, magicalDefense = 0;
        int32_t elementalPoint = 0;
        ElementalType type = ElementalType::None;
    };

    void FillCharacter(std::string name, Velk::Rarity rarity, int32_t level, const Values& values);
    void FillMonster(std::string name, Velk::Rarity rarity, int32_t level, int32_t limitBreakStep,
                     int32_t maxLimitBreakStep, const Values& values, float evaluation);
    void FillWeapon(std::string name, Velk::Rarity rarity, int32_t physicalAttack, int32_t magicalAttack,
                    int32_t elementalPoint, ElementalType type);
    void FillAccessory(std::string name, Velk::Rarity rarity, int32_t hp, int32_t sp, int32_t physicalDefense,
                       int32_t magicalDefense);
    void FillStatus(const Values& values);
    void SetValues(const Values& values);
    int32_t StoredBattlePower() const;
    int32_t StoredBattlePowerPotential() const;

    std::optional<std::string> m_Name;
    Velk::Rarity m_Rarity = Velk::Rarity::Star0;
    int32_t m_Level = 0;
    int32_t m_LimitBreakStep = 0;
    int32_t m_MaxLimitBreakStep = 0;
    StatusParamInt m_Hp;
    StatusParamInt m_Sp;
    StatusParamInt m_PhysicalAttack;
    StatusParamInt m_PhysicalDefense;
    StatusParamInt m_MagicalAttack;
    StatusParamInt m_MagicalDefense;
    StatusParamInt m_ElementPoint1;
    StatusParamInt m_ElementPoint2;
    ElementalType m_ElementType1 = ElementalType::None;
    ElementalType m_ElementType2 = ElementalType::None;
    StatusParamInt m_BattlePower;
    StatusParamFloat m_OpmonEval;
    bool m_IsCharacter = false;
};

} // namespace Velk
