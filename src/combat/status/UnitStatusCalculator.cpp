/*
 * Works out the battle numbers of a unit along two separate paths and turns such numbers into one
 * combat power figure. The value-set path builds a set per part of the unit, changes the sets by
 * abilities and the character's merge rates, and then sums them, so ApplyAbility has to run before
 * CreateTotalStatus for the character to count. UnitStatusCalculator adds up straight from the
 * records in one pass and knows no abilities. Both use the character's five main numbers as
 * percentages on the mount monster's, while its element points are added flat. The power functions
 * fetch their weights from the registry at each call.
 */
#include "combat/status/UnitStatusCalculator.h"

#include "combat/passive/AbilityValueSet.h"
#include "data/RecordViews.h"
#include "data/battle/BattleRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"

namespace Velk {

namespace {

// Leaves out None, so a loop over this array asks for the six elements that have a slot. An
// element added to the enum has to be added here and in the free ElementSlot as well.
constexpr std::array<ElementalType, 6> ELEMENTS = {ElementalType::Fire,  ElementalType::Wind,  ElementalType::Thunder,
                                                   ElementalType::Water, ElementalType::Light, ElementalType::Dark};

// A character without a playable record yields None. ElementSlot has no place for None, so the
// character's points are then dropped instead of being credited to some element.
ElementalType CharacterElement(const UserCharacterModel& character) {
    const Ptr<PlayableCharacterModel> playable = character.PlayableCharacter();
    return playable ? playable->ElementalType : ElementalType::None;
}

} // namespace

// ---- Value sets ----

StatusValueSet::StatusValueSet(const StatusValueSet& other)
    : Object(), m_Hp(other.m_Hp), m_Sp(other.m_Sp), m_Atk(other.m_Atk), m_Def(other.m_Def), m_Mdef(other.m_Mdef),
      m_Fire(other.m_Fire), m_Wind(other.m_Wind), m_Thunder(other.m_Thunder), m_Water(other.m_Water),
      Light(other.Light), Dark(other.Dark) {}

// The Velk:: is needed: inside the class this member hides the free template of the same name. The
// pointer leads into this object and is null for None.
int* StatusValueSet::ElementSlot(ElementalType element) {
    return Velk::ElementSlot(element, m_Fire, m_Wind, m_Thunder, m_Water, Light, Dark);
}

// Writes one slot and leaves the other five, so the Set overloads expect a fresh object. Filling
// one object first from a Fire record and then from a Wind record would keep the Fire points.
void StatusValueSet::SetElement(ElementalType element, int value) {
    if (int* slot = ElementSlot(element))
        *slot = value;
}

// Points for None are dropped without an error.
void StatusValueSet::AddElement(ElementalType element, int value) {
    if (int* slot = ElementSlot(element))
        *slot += value;
}

int StatusValueSet::GetElementValue(ElementalType type) const {
    // The cast only lets a const method use the non-const lookup; the slot is read and not
    // written.
    const int* slot = const_cast<StatusValueSet*>(this)->ElementSlot(type);
    return slot ? *slot : 0;
}

// Does not look at MainElementType: after Add or AddElement a set can hold points in several
// slots, and all of them count here.
int StatusValueSet::SumAllElementValue() const {
    return m_Fire + m_Wind + m_Thunder + m_Water + Light + Dark;
}

void StatusValueSet::Set(const UserMountMonsterModel& mountMonster) {
    m_Hp = mountMonster.Hp;
    m_Sp = mountMonster.Sp;
    m_Atk = mountMonster.Attack;
    m_Def = mountMonster.PhysicalDefense;
    m_Mdef = mountMonster.MagicalDefense;
    MainElementType = mountMonster.GetElementalType();
    // Uses the type stored on the line above, so the two assignments cannot change places.
    SetElement(MainElementType, mountMonster.ElementalPoint);
}

// A weapon brings attack and one element; HP, SP and both defences keep what they had, which is 0
// in a fresh set.
void StatusValueSet::Set(const UserWeaponModel& weapon) {
    m_Atk = weapon.Attack;
    MainElementType = weapon.GetElementalType();
    SetElement(MainElementType, weapon.ElementalPoint);
}

// Accessories carry no element here, so the six slots and MainElementType stay as they were.
void StatusValueSet::Set(const UserAccessoryModel& accessory) {
    m_Hp = accessory.Hp;
    m_Sp = accessory.Sp;
    m_Atk = accessory.Attack;
    m_Def = accessory.PhysicalDefense;
    m_Mdef = accessory.MagicalDefense;
}

void StatusValueSet::Set(const MountMonsterModel& mountMonster) {
    m_Hp = mountMonster.BaseHp;
    m_Sp = mountMonster.BaseSp;
    m_Atk = mountMonster.BaseAttack;
    m_Def = mountMonster.BasePhysicalDefense;
    m_Mdef = mountMonster.BaseMagicalDefense;
    MainElementType = mountMonster.ElementalType;
    SetElement(MainElementType, mountMonster.BaseElementalPoint);
}

// Copies the character's numbers as plain values, although the merge functions below read the same
// fields as percentages. A set filled here is therefore not ready to be added to a mount monster's
// set.
void StatusValueSet::Set(const UserCharacterModel& character) {
    m_Hp = character.Hp;
    m_Sp = character.Sp;
    m_Atk = character.Attack;
    m_Def = character.PhysicalDefense;
    m_Mdef = character.MagicalDefense;
    MainElementType = CharacterElement(character);
    SetElement(MainElementType, character.ElementalPoint);
}

// MainElementType is not merged, because a sum can mix elements; the receiving set keeps its own.
void StatusValueSet::Add(const StatusValueSet& other) {
    m_Hp += other.m_Hp;
    m_Sp += other.m_Sp;
    m_Atk += other.m_Atk;
    m_Def += other.m_Def;
    m_Mdef += other.m_Mdef;
    m_Fire += other.m_Fire;
    m_Wind += other.m_Wind;
    m_Thunder += other.m_Thunder;
    m_Water += other.m_Water;
    Light += other.Light;
    Dark += other.Dark;
}

// The flat bonus goes in before the percentage, and integer division drops the rest: 105 with an
// add of 10 and a mul of 15 gives 115 * 115 / 100 = 132. A mul of 0 means no change, since 100 is
// added to it. The set is changed in place, so a second call would apply the bonuses again.
void StatusValueSet::ApplyAbility(const AbilityValueSet& a) {
    m_Hp = ApplyAbility(m_Hp, a.HpAddValue, a.HpMulValue);
    m_Sp = ApplyAbility(m_Sp, a.SpAddValue, a.SpMulValue);
    m_Atk = ApplyAbility(m_Atk, a.AtkAddValue, a.AtkMulValue);
    m_Def = ApplyAbility(m_Def, a.DefAddValue, a.DefMulValue);
    m_Mdef = ApplyAbility(m_Mdef, a.MdefAddValue, a.MdefMulValue);
    m_Fire = ApplyAbility(m_Fire, a.FireAddValue, a.FireMulValue);
    m_Wind = ApplyAbility(m_Wind, a.WindAddValue, a.WindMulValue);
    m_Thunder = ApplyAbility(m_Thunder, a.ThunderAddValue, a.ThunderMulValue);
    m_Water = ApplyAbility(m_Water, a.WaterAddValue, a.WaterMulValue);
    Light = ApplyAbility(Light, a.LightAddValue, a.LightMulValue);
    Dark = ApplyAbility(Dark, a.DarkAddValue, a.DarkMulValue);
}

// Rounds down twice for the five main numbers, after the ability and after the rate. With HP 1000,
// an add of 200 and a mul of 10 the ability gives 1320, and a character HP of 150 then makes it
// 150 * 1320 / 100 = 1980.
void StatusValueSet::ApplyMountMonsterAbility(const AbilityValueSet& a, const UserCharacterModel& c) {
    m_Hp = ApplyAbilityWithMergeRate(m_Hp, c.Hp, a.HpAddValue, a.HpMulValue);
    m_Sp = ApplyAbilityWithMergeRate(m_Sp, c.Sp, a.SpAddValue, a.SpMulValue);
    m_Atk = ApplyAbilityWithMergeRate(m_Atk, c.Attack, a.AtkAddValue, a.AtkMulValue);
    m_Def = ApplyAbilityWithMergeRate(m_Def, c.PhysicalDefense, a.DefAddValue, a.DefMulValue);
    m_Mdef = ApplyAbilityWithMergeRate(m_Mdef, c.MagicalDefense, a.MdefAddValue, a.MdefMulValue);
    m_Fire = ApplyAbility(m_Fire, a.FireAddValue, a.FireMulValue);
    m_Wind = ApplyAbility(m_Wind, a.WindAddValue, a.WindMulValue);
    m_Thunder = ApplyAbility(m_Thunder, a.ThunderAddValue, a.ThunderMulValue);
    m_Water = ApplyAbility(m_Water, a.WaterAddValue, a.WaterMulValue);
    Light = ApplyAbility(Light, a.LightAddValue, a.LightMulValue);
    Dark = ApplyAbility(Dark, a.DarkAddValue, a.DarkMulValue);
    // Has to follow the element abilities above, or the mount monster's percentage would scale the
    // character's own points too.
    AddElement(CharacterElement(c), c.ElementalPoint);
}

// Gives what ApplyMountMonsterAbility gives for an ability set of zeros. A value of 1000 at a rate
// of 85 becomes 850, and a rate of 0 wipes the value out.
void StatusValueSet::ApplyMergeRate(const UserCharacterModel& c) {
    m_Hp = ApplyMergeRate(m_Hp, c.Hp);
    m_Sp = ApplyMergeRate(m_Sp, c.Sp);
    m_Atk = ApplyMergeRate(m_Atk, c.Attack);
    m_Def = ApplyMergeRate(m_Def, c.PhysicalDefense);
    m_Mdef = ApplyMergeRate(m_Mdef, c.MagicalDefense);
    AddElement(CharacterElement(c), c.ElementalPoint);
}

// The unit's own mount monster wins over the default one. When neither exists MountMonster stays
// null, and the character's rates and points then have no set to go into, because ApplyAbility
// applies them to that set alone.
UnitStatusValueSet::UnitStatusValueSet(const UserPartyUnitModel& unit) {
    if (const Ptr<UserMountMonsterModel> mountMonster = unit.UserMountMonster()) {
        MountMonster = Make<StatusValueSet>();
        MountMonster->Set(*mountMonster);
    } else if (const Ptr<MountMonsterModel> fallback = unit.GetDefaultMoumon()) {
        MountMonster = Make<StatusValueSet>();
        MountMonster->Set(*fallback);
    }
    if (const Ptr<UserWeaponModel> weapon = unit.UserWeapon()) {
        Weapon = Make<StatusValueSet>();
        Weapon->Set(*weapon);
    }
    if (const Ptr<UserAccessoryModel> accessory = unit.UserAccessory1()) {
        Accessory1 = Make<StatusValueSet>();
        Accessory1->Set(*accessory);
    }
    if (const Ptr<UserAccessoryModel> accessory = unit.UserAccessory2()) {
        Accessory2 = Make<StatusValueSet>();
        Accessory2->Set(*accessory);
    }
}

// Changes the sets in place, so it belongs between construction and CreateTotalStatus, and is to
// be called once.
void UnitStatusValueSet::ApplyAbility(const UnitAbilityValueSet& unitAbility, const UserCharacterModel& character) {
    if (MountMonster) {
        // The merge rates are due with or without an ability. For the weapon and the accessories
        // below, a missing ability set simply means that their numbers stay.
        if (unitAbility.MountMonster)
            MountMonster->ApplyMountMonsterAbility(*unitAbility.MountMonster, character);
        else
            MountMonster->ApplyMergeRate(character);
    }
    if (Weapon && unitAbility.Weapon)
        Weapon->ApplyAbility(*unitAbility.Weapon);
    if (Accessory1 && unitAbility.Accessory1)
        Accessory1->ApplyAbility(*unitAbility.Accessory1);
    if (Accessory2 && unitAbility.Accessory2)
        Accessory2->ApplyAbility(*unitAbility.Accessory2);
}

Ptr<StatusValueSet> UnitStatusValueSet::CreateTotalStatus(const UserCharacterModel& /*character*/) const {
    // Starts from a copy, so that adding the other parts does not change the MountMonster set
    // itself. The copy has no main element, and Add does not give it one.
    auto total = MountMonster ? Make<StatusValueSet>(*MountMonster) : Make<StatusValueSet>();
    for (const Ptr<StatusValueSet>& part : {Weapon, Accessory1, Accessory2}) {
        if (part)
            total->Add(*part);
    }
    return total;
}

// ---- In-battle status ----

Ptr<UnitStatusCalculator> UnitStatusCalculator::Calc(const UserPartyUnitModel& unit) {
    // A new calculator has all totals at 0. The member Calc adds to what it finds, so a second run
    // on the same object would count the parts of the first run again.
    auto calc = Make<UnitStatusCalculator>();
    calc->Calc(unit.UserCharacter(), unit.UserMountMonster(), unit.UserWeapon(), unit.CreateAccessoryArray());
    return calc;
}

void UnitStatusCalculator::AddElement(ElementalType type, int value) {
    if (int* slot = ElementSlot(type, Fire, Wind, Thunder, Water, Light, Dark))
        *slot += value;
}

// In a const method the fields are const int, and the template deduces a pointer to const from
// them, so this lookup needs no cast.
int UnitStatusCalculator::GetElementValue(ElementalType type) const {
    const int* slot = ElementSlot(type, Fire, Wind, Thunder, Water, Light, Dark);
    return slot ? *slot : 0;
}

int UnitStatusCalculator::SumAllElementValue() const {
    return Fire + Wind + Thunder + Water + Light + Dark;
}

// The order decides the result: the mount monster's numbers come first, the rates scale them, and
// the weapon and accessories follow unscaled. A monster with HP 2000, a rate of 120 and an
// accessory with 300 give 2400 + 300 = 2700; adding the accessory before the rate would give 2760.
// Only the character is required; every other record may be null.
void UnitStatusCalculator::Calc(const Ptr<UserCharacterModel>& character,
                                const Ptr<UserMountMonsterModel>& mountMonster, const Ptr<UserWeaponModel>& weapon,
                                const std::vector<Ptr<UserAccessoryModel>>& accessories) {
    // Checked before any total changes, so a throw leaves the calculator as it was.
    if (!character)
        throw std::invalid_argument("UnitStatusCalculator: the unit has no user character");
    const Ptr<PlayableCharacterModel> playable = character->PlayableCharacter();
    if (mountMonster) {
        Hp += mountMonster->Hp;
        Sp += mountMonster->Sp;
        Atk += mountMonster->Attack;
        Def += mountMonster->PhysicalDefense;
        Mdef += mountMonster->MagicalDefense;
        // Asks the monster for each element in turn, where StatusValueSet::Set takes one point
        // value for the main element.
        for (const ElementalType type : ELEMENTS)
            AddElement(type, mountMonster->GetElementValue(type));
        Hate += mountMonster->BaseHatePoint();
    } else if (const Ptr<MountMonsterModel> fallback =
                   playable ? Database::I().GetDefaultMountMonster(playable->MountType) : nullptr) {
        // The default mount monster counts with its base values. It is looked up by the playable
        // record's MountType, so without that record this branch is not reached and the totals
        // stay 0.
        Hp += fallback->BaseHp;
        Sp += fallback->BaseSp;
        Atk += fallback->BaseAttack;
        Def += fallback->BasePhysicalDefense;
        Mdef += fallback->BaseMagicalDefense;
        AddElement(fallback->ElementalType, fallback->BaseElementalPoint);
        if (const Ptr<HateModel> hate = fallback->Hate())
            Hate += hate->BasePoint;
    }

    // Must come before the weapon and accessories are added, as the rates apply to the mount
    // monster's share alone.
    Hp = ApplyMergeRate(Hp, character->Hp);
    Sp = ApplyMergeRate(Sp, character->Sp);
    Atk = ApplyMergeRate(Atk, character->Attack);
    Def = ApplyMergeRate(Def, character->PhysicalDefense);
    Mdef = ApplyMergeRate(Mdef, character->MagicalDefense);
    // Without a mount monster the products above are 0, and the character's numbers then stand as
    // plain values instead of percentages. The test looks at HP after the division, so 1 * 50 /
    // 100 = 0 ends here as well, and all five numbers are replaced together.
    if (Hp == 0) {
        Hp = character->Hp;
        Sp = character->Sp;
        Atk = character->Attack;
        Def = character->PhysicalDefense;
        Mdef = character->MagicalDefense;
    }

    // Element points are not subject to the merge rates, so the character's are added to the
    // monster's as they are.
    for (const ElementalType type : ELEMENTS)
        AddElement(type, character->GetElementValue(type));
    if (playable) {
        // Comes on top of the mount monster's hate; a missing hate record counts as 0.
        if (const Ptr<HateModel> hate = playable->Hate())
            Hate += hate->BasePoint;
    }

    if (weapon) {
        Atk += weapon->Attack;
        for (const ElementalType type : ELEMENTS)
            AddElement(type, weapon->GetElementValue(type));
    }
    for (const Ptr<UserAccessoryModel>& accessory : accessories) {
        // Null entries are passed over, so the list may have gaps.
        if (!accessory)
            continue;
        Hp += accessory->Hp;
        Sp += accessory->Sp;
        Atk += accessory->Attack;
        Def += accessory->PhysicalDefense;
        Mdef += accessory->MagicalDefense;
    }
}

// ---- Combat power ----

namespace BattlePowerCalculator {

// The weights are all read through this function, so no combat power can be worked out until the
// registry holds the record. It throws instead of letting a missing record pass as a power of 0.
const CombatPowerCoefficientModel& C() {
    const Ptr<CombatPowerCoefficientModel>& record = Database::I().CombatPowerCoefficient();
    if (!record)
        throw std::runtime_error("BattlePowerCalculator: the master data has no combat power coefficients");
    return *record;
}

// The fixed value counts only once the number is at least 1: with a coefficient of 0.5 and a fixed
// value of 10, v = 0 gives 0 and v = 1 gives 10.5. A negative number gives 0 too and does not pull
// the sum down.
float BP(int v, float coefficient, float fixedValue) {
    return v < 1 ? 0.0f : static_cast<float>(v) * coefficient + fixedValue;
}

// Strictly proportional to v, as the fixed value is left out.
float BPPotential(int v, float coefficient) {
    return v < 1 ? 0.0f : static_cast<float>(v) * coefficient;
}

float HpBP(int hp) {
    return BP(hp, C().HpCoefficient, C().HpFixedValue);
}
float SpBP(int sp) {
    return BP(sp, C().SpCoefficient, C().SpFixedValue);
}
// Magic attack is weighed here too, through MagicalAttackElementBP.
float PAtkBP(int patk) {
    return BP(patk, C().AttackCoefficient, C().AttackFixedValue);
}
float PDefBP(int pdef) {
    return BP(pdef, C().PhysicalDefenseCoefficient, C().PhysicalDefenseFixedValue);
}
float MDefBP(int mdef) {
    return BP(mdef, C().MagicalDefenseCoefficient, C().MagicalDefenseFixedValue);
}
// One weight serves all elements, so callers pass either a single point value or the sum of the
// six.
float ElmBP(int elm) {
    return BP(elm, C().ElementalPointCoefficient, C().ElementalPointFixedValue);
}
float HpBPP(int hp) {
    return BPPotential(hp, C().HpCoefficient);
}
float SpBPP(int sp) {
    return BPPotential(sp, C().SpCoefficient);
}
float PAtkBPP(int patk) {
    return BPPotential(patk, C().AttackCoefficient);
}
float PDefBPP(int pdef) {
    return BPPotential(pdef, C().PhysicalDefenseCoefficient);
}
float MDefBPP(int mdef) {
    return BPPotential(mdef, C().MagicalDefenseCoefficient);
}
float ElmBPP(int elm) {
    return BPPotential(elm, C().ElementalPointCoefficient);
}

// The attack-magic argument is ignored, and the overloads below pass 0 for it. Rounding happens
// once, after the correction: a sum of 1234.5 at a correction of 0.5 is 617.25 and gives 617. A
// negative product ends as 0.
int BattlePower(int hp, int sp, int patk, int pdef, int /*matk*/, int mdef, int elm) {
    const float sum = HpBP(hp) + SpBP(sp) + PAtkBP(patk) + PDefBP(pdef) + MDefBP(mdef) + ElmBP(elm);
    return std::max(0, static_cast<int>(std::floor(sum * C().Correction)));
}

// Before rounding, this differs from BattlePower by the fixed values of the numbers above 0, times
// the correction.
int BattlePowerPotential(int hp, int sp, int patk, int pdef, int /*matk*/, int mdef, int elm) {
    const float sum = HpBPP(hp) + SpBPP(sp) + PAtkBPP(patk) + PDefBPP(pdef) + MDefBPP(mdef) + ElmBPP(elm);
    return std::max(0, static_cast<int>(std::floor(sum * C().Correction)));
}

int BattlePower(const UserMountMonsterModel& m) {
    return BattlePower(m.Hp, m.Sp, m.Attack, m.PhysicalDefense, 0, m.MagicalDefense, m.ElementalPoint);
}

int BattlePower(const IHasStatus& r) {
    return BattlePower(r.GetHp(), r.GetSp(), r.GetAttack(), r.GetPhysicalDefense(), 0, r.GetMagicalDefense(),
                       r.GetElementalPoint());
}

int BattlePowerPotential(const IHasStatus& r) {
    return BattlePowerPotential(r.GetHp(), r.GetSp(), r.GetAttack(), r.GetPhysicalDefense(), 0, r.GetMagicalDefense(),
                                r.GetElementalPoint());
}

// Passes the points of all six slots, so those of the weapon and the character count whichever
// element they belong to.
int BattlePower(const StatusValueSet& v) {
    return BattlePower(v.Hp(), v.Sp(), v.Atk(), v.Def(), 0, v.Mdef(), v.SumAllElementValue());
}

int BattlePowerPotential(const StatusValueSet& v) {
    return BattlePower(v);
}

// Expects an attack already weighed by PAtkBP, not the raw number; only the element is weighed
// here. It rounds up, so a product of 10.2 gives 11.
int AttackElementBG(float atkBp, int elm) {
    return std::max(0, static_cast<int>(std::ceil((ElmBP(elm) + atkBp) * C().Correction)));
}

// Expects a weighed defence but a raw HP. The element counts here and in the attack figure as
// well, and SP in neither, so the two figures do not add up to BattlePower.
int VitalDefenseElementBP(float defBp, int hp, int elm) {
    return std::max(0, static_cast<int>(std::ceil((HpBP(hp) + defBp + ElmBP(elm)) * C().Correction)));
}

int PhysicalAttackElementBP(int patk, int elm) {
    return AttackElementBG(PAtkBP(patk), elm);
}
// Differs from the physical form in name only, as both use the attack coefficients.
int MagicalAttackElementBP(int matk, int elm) {
    return AttackElementBG(PAtkBP(matk), elm);
}
int PhysicalVitalDefenseElementBP(int hp, int pdef, int elm) {
    return VitalDefenseElementBP(PDefBP(pdef), hp, elm);
}
// Takes the magical defence weights; HP and element are weighed as in the physical form.
int MagicalVitalDefenseElementBP(int hp, int mdef, int elm) {
    return VitalDefenseElementBP(MDefBP(mdef), hp, elm);
}

} // namespace BattlePowerCalculator

} // namespace Velk
