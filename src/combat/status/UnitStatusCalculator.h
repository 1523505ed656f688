#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "engine/core/Ptr.h"

namespace Velk {

struct AbilityValueSet;
struct UnitAbilityValueSet;
struct IHasStatus;

/// One set of battle numbers. Its one attack value serves for magic attack too.
class StatusValueSet : public Object {
public:
    StatusValueSet() = default;
    /// Copies every value; the element of the source record stays None.
    explicit StatusValueSet(const StatusValueSet& other);

    void Set(const UserMountMonsterModel& mountMonster);
    void Set(const UserWeaponModel& weapon);
    void Set(const UserAccessoryModel& accessory);
    /// The numbers of the mount monster at training level 1: its base values.
    void Set(const MountMonsterModel& mountMonster);
    void Set(const UserCharacterModel& character);

    void SetElement(ElementalType element, int value);
    void AddElement(ElementalType element, int value);
    int GetElementValue(ElementalType type) const;
    int SumAllElementValue() const;
    void Add(const StatusValueSet& other);

    void ApplyAbility(const AbilityValueSet& ability);
    /// The ability first, then the character's merge rates; the elements without rate; then the character's points.
    void ApplyMountMonsterAbility(const AbilityValueSet& ability, const UserCharacterModel& character);
    void ApplyMergeRate(const UserCharacterModel& character);

    static int ApplyAbility(int value, int add, int mul) { return (value + add) * (mul + 100) / 100; }
    static int ApplyAbilityWithMergeRate(int value, int mergeRate, int add, int mul) {
        return mergeRate * ApplyAbility(value, add, mul) / 100;
    }
    static int ApplyMergeRate(int value, int rate) { return value * rate / 100; }

    int Hp() const { return m_Hp; }
    void SetHp(int v) { m_Hp = v; }
    int Sp() const { return m_Sp; }
    void SetSp(int v) { m_Sp = v; }
    int Atk() const { return m_Atk; }
    void SetAtk(int v) { m_Atk = v; }
    int Def() const { return m_Def; }
    void SetDef(int v) { m_Def = v; }
    int Mdef() const { return m_Mdef; }
    void SetMdef(int v) { m_Mdef = v; }
    int Fire() const { return m_Fire; }
    int Wind() const { return m_Wind; }
    int Thunder() const { return m_Thunder; }
    int Water() const { return m_Water; }

    int m_Hp = 0, m_Sp = 0, m_Atk = 0, m_Def = 0, m_Mdef = 0;
    int m_Fire = 0, m_Wind = 0, m_Thunder = 0, m_Water = 0, Light = 0, Dark = 0;
    ElementalType MainElementType = ElementalType::None;

private:
    int* ElementSlot(ElementalType element);
};

/// The value sets of one unit, each absent when the unit lacks the part.
class UnitStatusValueSet : public Object {
public:
    /// The mount monster's set comes from the default mount monster of the character's type when the unit has none.
    explicit UnitStatusValueSet(const UserPartyUnitModel& unit);

    void ApplyAbility(const UnitAbilityValueSet& unitAbility, const UserCharacterModel& character);
    /// The mount monster's set, then the others added; an empty set when the unit has no mount monster set.
    Ptr<StatusValueSet> CreateTotalStatus(const UserCharacterModel& character) const;

    Ptr<StatusValueSet> MountMonster;
    Ptr<StatusValueSet> Weapon;
    Ptr<StatusValueSet> Accessory1;
    Ptr<StatusValueSet> Accessory2;
};

/// The in-battle numbers of one unit: the mount monster's numbers merged at the character's rates, the weapon and
/// the accessories added.
class UnitStatusCalculator : public Object {
public:
    static Ptr<UnitStatusCalculator> Calc(const UserPartyUnitModel& unit);
    void Calc(const Ptr<UserCharacterModel>& character, const Ptr<UserMountMonsterModel>& mountMonster,
              const Ptr<UserWeaponModel>& weapon, const std::vector<Ptr<UserAccessoryModel>>& accessories);

    int GetElementValue(ElementalType type) const;
    int SumAllElementValue() const;
    static int ApplyMergeRate(int value, int rate) { return value * rate / 100; }

    int Hp = 0, Sp = 0, Atk = 0, Def = 0, Mdef = 0;
    int Fire = 0, Wind = 0, Thunder = 0, Water = 0, Light = 0, Dark = 0;
    int Hate = 0;

private:
    void AddElement(ElementalType type, int value);
};

/// Combat power: a weighted sum of a status, with the weights of the registry's coefficient record.
namespace BattlePowerCalculator {

const CombatPowerCoefficientModel& C();

int BattlePower(int hp, int sp, int patk, int pdef, int matk, int mdef, int elm);
int BattlePowerPotential(int hp, int sp, int patk, int pdef, int matk, int mdef, int elm);
int BattlePower(const UserMountMonsterModel& mountMonster);
int BattlePower(const IHasStatus& record);
int BattlePowerPotential(const IHasStatus& record);
int BattlePower(const StatusValueSet& values);
int BattlePowerPotential(const StatusValueSet& values);

float BP(int v, float coefficient, float fixedValue);
float BPPotential(int v, float coefficient);
float HpBP(int hp);
float SpBP(int sp);
float PAtkBP(int patk);
float PDefBP(int pdef);
float MDefBP(int mdef);
float ElmBP(int elm);
float HpBPP(int hp);
float SpBPP(int sp);
float PAtkBPP(int patk);
float PDefBPP(int pdef);
float MDefBPP(int mdef);
float ElmBPP(int elm);

int AttackElementBG(float atkBp, int elm);
int VitalDefenseElementBP(float defBp, int hp, int elm);
int PhysicalAttackElementBP(int patk, int elm);
int MagicalAttackElementBP(int matk, int elm);
int PhysicalVitalDefenseElementBP(int hp, int pdef, int elm);
int MagicalVitalDefenseElementBP(int hp, int mdef, int elm);

} // namespace BattlePowerCalculator

} // namespace Velk
