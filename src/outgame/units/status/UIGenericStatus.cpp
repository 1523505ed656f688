/*
 * Reduces characters, monsters, weapons, accessories and whole party units to one flat set of
 * values with active flags and a battle power. A constructor or Create function reads its source
 * and hands the numbers to the Fill method of that kind, which writes the fields first and the
 * battle power last. Totals with abilities applied come from AbilityAppliedStatusCalculator; where
 * they add to or replace what a Fill method wrote, the battle power is set again afterwards. A
 * missing master record leads to an empty name, Star0 and no element, or to a fresh status.
 */
#include "outgame/units/status/UIGenericStatus.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "combat/passive/AlwaysActiveAbility.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "outgame/upgrade/UpgradeCharacterDataCalculator.h"

namespace Velk {
namespace {

// Without the master data's growth rules a monster shows no highest step and no evaluation, rather than no status.

int32_t MasterMaxLimitBreakStep(const MountMonsterModel& master) {
    return Database::I().MountMonsterData() ? master.MaxLimitBreakStep() : 0;
}

int32_t MasterMaxLimitBreakStep(const OptionMonsterModel& master) {
    return Database::I().OptionMonsterUpgradeData() ? master.MaxLimitBreakStep() : 0;
}

float Evaluation(const UserOptionMonsterModel& userOptionMonster) {
    return Database::I().OptionMonsterUpgradeData() ? static_cast<float>(userOptionMonster.Evaluation()) : 0.0f;
}

// Without the coefficients of combat power, as in master data that lacks them, every battle power is 0.

bool HasCoefficients() {
    return static_cast<bool>(Database::I().CombatPowerCoefficient());
}

// The coefficients are tested first, so the calculator is not called without them. Monsters, party
// units and bare value sets use this formula.
int32_t FullBattlePower(int32_t hp, int32_t sp, int32_t physicalAttack, int32_t physicalDefense, int32_t magicAttack,
                        int32_t magicDefense, int32_t elementPoint) {
    return HasCoefficients() ? BattlePowerCalculator::BattlePower(hp, sp, physicalAttack, physicalDefense, magicAttack,
                                                                  magicDefense, elementPoint)
                             : 0;
}

// The same guard around the calculator's other formula, which weapons and accessories use.
int32_t PotentialBattlePower(int32_t hp, int32_t sp, int32_t physicalAttack, int32_t physicalDefense,
                             int32_t magicAttack, int32_t magicDefense, int32_t elementPoint) {
    return HasCoefficients() ? BattlePowerCalculator::BattlePowerPotential(hp, sp, physicalAttack, physicalDefense,
                                                                           magicAttack, magicDefense, elementPoint)
                             : 0;
}

std::string CharacterName(const PlayableCharacterModel& playable) {
    const Ptr<CharacterModel> character = playable.Character();
    return character ? std::string(character->Name) : std::string();
}

} // namespace

UIGenericStatus::UIGenericStatus(std::string name, Velk::Rarity rarity, int32_t level, int32_t /*limitBreakStep*/,
                                 int32_t /*maxLimitBreakStep*/, int32_t hp, int32_t sp, int32_t physicalAttack,
                                 int32_t physicalDefense, int32_t magicalAttack, int32_t magicalDefense,
                                 int32_t elementalPoint, ElementalType type) {
    // The braces fill Values by position, and seven of its eight fields share one type, so a
    // swapped pair would still compile. Keep the order of the struct.
    FillCharacter(std::move(name), rarity, level,
                  {hp, sp, physicalAttack, physicalDefense, magicalAttack, magicalDefense, elementalPoint, type});
}

// Without a mount the other constructor takes the character's own stored element points.
UIGenericStatus::UIGenericStatus(const UserCharacterModel& userCharacter) : UIGenericStatus(userCharacter, nullptr) {}

UIGenericStatus::UIGenericStatus(const UserCharacterModel& userCharacter,
                                 const UserMountMonsterModel* userMountMonster) {
    const Ptr<PlayableCharacterModel> playable = userCharacter.PlayableCharacter();
    // With a mount the points are those the character has for the mount's element, while the type
    // stored below remains the character's own.
    const int32_t elementalPoint =
        userMountMonster ? static_cast<int32_t>(userCharacter.GetElementalPoint(userMountMonster->GetElementalType()))
                         : userCharacter.ElementalPoint;
    // The numbers come from the owned record, so they survive a missing master; only name, rarity
    // and element fall back.
    FillCharacter(playable ? CharacterName(*playable) : std::string(),
                  playable ? playable->Rarity : Velk::Rarity::Star0, userCharacter.Level,
                  {userCharacter.Hp, userCharacter.Sp, userCharacter.Attack, userCharacter.PhysicalDefense,
                   userCharacter.Attack, userCharacter.MagicalDefense, elementalPoint,
                   playable ? playable->ElementalType : ElementalType::None});
}

UIGenericStatus::UIGenericStatus(const PlayableCharacterModel& playable) {
    FillCharacter(CharacterName(playable), playable.Rarity,
                  UpgradeCharacterDataCalculator().GetLevelLimit(playable.Rarity),
                  {playable.MaxHp, playable.MaxSp, playable.MaxAttack, playable.MaxPhysicalDefense, playable.MaxAttack,
                   playable.MaxMagicalDefense, playable.MaxElementalPoint, playable.ElementalType});
}

UIGenericStatus::UIGenericStatus(const UserMountMonsterModel& userMountMonster) {
    const Ptr<MountMonsterModel> master = userMountMonster.MountMonster();
    // The rarity is Star0 even when the master is there, whereas
    // CreateAbilityAppliedMountMonsterStatus takes the master's. The closing 0 is the evaluation,
    // which FillMonster turns into an inactive field.
    FillMonster(master ? std::string(master->Name) : std::string(), Velk::Rarity::Star0, userMountMonster.Level, 0,
                master ? MasterMaxLimitBreakStep(*master) : 0,
                {userMountMonster.Hp, userMountMonster.Sp, userMountMonster.Attack, userMountMonster.PhysicalDefense,
                 userMountMonster.Attack, userMountMonster.MagicalDefense, userMountMonster.ElementalPoint,
                 master ? master->ElementalType : ElementalType::None},
                0);
}

UIGenericStatus::UIGenericStatus(const UserOptionMonsterModel& userOptionMonster) {
    const Ptr<OptionMonsterModel> master = userOptionMonster.OptionMonster();
    // An option monster brings only attack and element points. Its HP, SP and defences are 0 but
    // still active, because SetValues switches on every value it is given. The evaluation is asked
    // for only when the master exists.
    FillMonster(master ? std::string(master->Name) : std::string(), master ? master->Rarity : Velk::Rarity::Star0, 0,
                userOptionMonster.LimitBreakStep, master ? MasterMaxLimitBreakStep(*master) : 0,
                {0, 0, userOptionMonster.Attack, 0, userOptionMonster.Attack, 0, userOptionMonster.ElementalPoint,
                 master ? master->ElementalType : ElementalType::None},
                master ? Evaluation(userOptionMonster) : 0.0f);
}

UIGenericStatus::UIGenericStatus(const WeaponModel& weapon) {
    FillWeapon(weapon.Name, weapon.Rarity, weapon.Attack, weapon.Attack, weapon.ElementalPoint, weapon.ElementalType);
}

UIGenericStatus::UIGenericStatus(std::string name, Velk::Rarity rarity, int32_t physicalAttack, int32_t magicalAttack,
                                 int32_t elementalPoint, ElementalType type) {
    FillWeapon(std::move(name), rarity, physicalAttack, magicalAttack, elementalPoint, type);
}

UIGenericStatus::UIGenericStatus(const AccessoryModel& accessory) {
    FillAccessory(accessory.Name, accessory.Rarity, accessory.Hp, accessory.Sp, accessory.PhysicalDefense,
                  accessory.MagicalDefense);
}

UIGenericStatus::UIGenericStatus(std::string name, Velk::Rarity rarity, int32_t /*level*/, int32_t /*limitBreakStep*/,
                                 int32_t /*maxLimitBreakStep*/, int32_t hp, int32_t sp, int32_t physicalDefense,
                                 int32_t magicalDefense) {
    FillAccessory(std::move(name), rarity, hp, sp, physicalDefense, magicalDefense);
}

UIGenericStatus::UIGenericStatus(const UserPartyUnitModel& unit) {
    const Ptr<UserCharacterModel> character = unit.UserCharacter();
    // Returning here leaves the member defaults: all values 0 and inactive, and a name that is
    // absent rather than empty.
    if (!character)
        return;
    Ptr<StatusValueSet> total;
    ElementalType element = ElementalType::None;
    // Nothing is written to the fields inside the try, so a throw from either call leaves a
    // complete fresh status, not a half-filled one. The two results are declared outside it
    // because the code below needs them.
    try {
        total = AbilityAppliedStatusCalculator::Calc(unit);
        element = unit.GetMainElementalType();
    } catch (const NullReferenceException&) {
        // A part whose master record is missing: the unit shows no status rather than none of the screen.
        VELK_LOG_WARNING(VelkLog::UI(), "The party unit {0} names a record that the master data lacks",
                         std::string(unit.UserPartyUnitId));
        return;
    }
    const Ptr<PlayableCharacterModel> playable = character->PlayableCharacter();
    // This must come before the two assignments below, since FillCharacter sets the character flag
    // to true and the battle power to 0.
    FillCharacter(playable ? CharacterName(*playable) : std::string(),
                  playable ? playable->Rarity : Velk::Rarity::Star0, character->Level,
                  {total->Hp(), total->Sp(), total->Atk(), total->Def(), total->Atk(), total->Mdef(),
                   total->GetElementValue(element), element});
    // The totals fold the mount monster's absolute values in: they are no longer a character's rates.
    m_IsCharacter = false;
    // The battle power counts the points of all elements, while the status shows the main one's
    // alone: with 30 points in the main element and 10 in another, ElementPoint1 is 30 but 40 goes
    // into the formula.
    m_BattlePower.SetValue(FullBattlePower(total->Hp(), total->Sp(), total->Atk(), total->Def(), total->Atk(),
                                           total->Mdef(), total->SumAllElementValue()),
                           true);
}

UIGenericStatus::UIGenericStatus(const StatusValueSet& values) {
    // Only values, element and battle power are set; the name stays absent, and rarity and level
    // keep their defaults.
    FillStatus({values.Hp(), values.Sp(), values.Atk(), values.Def(), values.Atk(), values.Mdef(),
                values.GetElementValue(values.MainElementType), values.MainElementType});
}

Ptr<UIGenericStatus> UIGenericStatus::CreateEmpty() {
    const auto status = Make<UIGenericStatus>();
    // The name now holds an empty text, which a reader of Name() can tell from the absent name of
    // a default status.
    status->m_Name = std::string();
    return status;
}

Ptr<UIGenericStatus> UIGenericStatus::CreateAbilityAppliedWeaponStatus(const Ptr<UserWeaponModel>& userWeapon,
                                                                       const AlwaysActiveAbilityFilter& abilityFilter) {
    const auto status = Make<UIGenericStatus>();
    // A null owned weapon and a missing master record end the same way, in a fresh status without
    // a name. The caller gets an object in either case.
    const Ptr<WeaponModel> weapon = userWeapon ? userWeapon->Weapon() : nullptr;
    if (!weapon)
        return status;
    const Ptr<StatusValueSet> total = AbilityAppliedStatusCalculator::Calc(userWeapon, &abilityFilter);
    status->FillWeapon(weapon->Name, weapon->Rarity, total->Atk(), total->Atk(),
                       total->GetElementValue(weapon->ElementalType), weapon->ElementalType);
    // FillWeapon has switched these four off, but abilities can grant them to a weapon. A total of
    // 12 HP is stored as 12 and active; a total of 0 stays inactive, and a negative one would be
    // stored as 0, since SetValue drops the value of an inactive field.
    status->m_Hp.SetValue(total->Hp(), total->Hp() > 0);
    status->m_Sp.SetValue(total->Sp(), total->Sp() > 0);
    status->m_PhysicalDefense.SetValue(total->Def(), total->Def() > 0);
    status->m_MagicalDefense.SetValue(total->Mdef(), total->Mdef() > 0);
    // FillWeapon worked out the battle power while the four values above were still 0, so it is
    // taken again from the finished fields.
    status->m_BattlePower.SetValue(status->StoredBattlePowerPotential(), true);
    return status;
}

Ptr<UIGenericStatus> UIGenericStatus::CreateAbilityAppliedAccessoryStatus(
    const Ptr<UserAccessoryModel>& userAccessory, const AlwaysActiveAbilityFilter& abilityFilter) {
    const auto status = Make<UIGenericStatus>();
    const Ptr<AccessoryModel> accessory = userAccessory ? userAccessory->Accessory() : nullptr;
    if (!accessory)
        return status;
    const Ptr<StatusValueSet> total = AbilityAppliedStatusCalculator::Calc(userAccessory, &abilityFilter);
    // FillAccessory sets no element, so the element points of the total are neither shown nor
    // counted in the battle power.
    status->FillAccessory(accessory->Name, accessory->Rarity, total->Hp(), total->Sp(), total->Def(), total->Mdef());
    // An accessory has no attack of its own, so both attacks become active only when abilities
    // bring the total above 0.
    status->m_PhysicalAttack.SetValue(total->Atk(), total->Atk() > 0);
    status->m_MagicalAttack.SetValue(total->Atk(), total->Atk() > 0);
    // Taken again because the figure from FillAccessory knew of no attack.
    status->m_BattlePower.SetValue(status->StoredBattlePowerPotential(), true);
    return status;
}

Ptr<UIGenericStatus> UIGenericStatus::CreateAbilityAppliedMountMonsterStatus(
    const Ptr<UserMountMonsterModel>& userMountMonster, const AlwaysActiveAbilityFilter& abilityFilter) {
    const auto status = Make<UIGenericStatus>();
    const Ptr<MountMonsterModel> master = userMountMonster ? userMountMonster->MountMonster() : nullptr;
    if (!master)
        return status;
    const Ptr<StatusValueSet> total = AbilityAppliedStatusCalculator::Calc(userMountMonster, &abilityFilter);
    const ElementalType element = master->ElementalType;
    // The level, both limit-break steps and the evaluation are passed as 0, so this status does
    // not carry the monster's progress.
    status->FillMonster(userMountMonster->GetName(), master->Rarity, 0, 0, 0,
                        {total->Hp(), total->Sp(), total->Atk(), total->Def(), total->Atk(), total->Mdef(),
                         total->GetElementValue(element), element},
                        0);
    // Replaces FillMonster's figure, which counted the master's element alone, with one over the
    // points of all elements.
    status->m_BattlePower.SetValue(CalcBattlePower(total->Hp(), total->Sp(), total->Atk(), total->Def(), total->Atk(),
                                                   total->Mdef(), total->SumAllElementValue()),
                                   true);
    return status;
}

// Adds the statuses field by field into a fresh one, which is also the result for an empty list.
// StatusParam::Sum changes the value and not the flag: 100 HP and 50 HP give 150 with IsActiveHp()
// still false. Name, rarity, level and the evaluation are not carried over. Entries are read
// without a null test, so the list must hold no null pointer.
Ptr<UIGenericStatus> UIGenericStatus::Sum(const std::vector<Ptr<UIGenericStatus>>& statuses, bool isSumElementPoint) {
    const auto sum = Make<UIGenericStatus>();
    bool first = true;
    for (const Ptr<UIGenericStatus>& status : statuses) {
        sum->m_Hp.Sum(status->Hp());
        sum->m_Sp.Sum(status->Sp());
        sum->m_PhysicalAttack.Sum(status->PhysicalAttack());
        sum->m_PhysicalDefense.Sum(status->PhysicalDefense());
        sum->m_MagicalAttack.Sum(status->MagicalAttack());
        sum->m_MagicalDefense.Sum(status->MagicalDefense());
        // Take 10 points of one element, then 20 of another. Without isSumElementPoint only the
        // first pass enters, giving 10 of the first element; with it both enter, giving 30
        // labelled with the second, because the type is overwritten each time.
        if (first || isSumElementPoint) {
            sum->m_ElementPoint1.Sum(status->ElementPoint1());
            sum->m_ElementPoint2.Sum(status->ElementPoint2());
            sum->m_ElementType1 = status->ElementType1();
            sum->m_ElementType2 = status->ElementType2();
        }
        // The finished figures are added, not worked out anew from the summed values, so each
        // status keeps the formula of its own kind.
        sum->m_BattlePower.Sum(status->BattlePower());
        first = false;
    }
    return sum;
}

// Opens the guarded helper of the unnamed namespace to other code, so callers also get 0 when the
// coefficients are missing.
int32_t UIGenericStatus::CalcBattlePower(int32_t hp, int32_t sp, int32_t physicalAttack, int32_t physicalDefense,
                                         int32_t magicAttack, int32_t magicDefense, int32_t elementPoint) {
    return FullBattlePower(hp, sp, physicalAttack, physicalDefense, magicAttack, magicDefense, elementPoint);
}

// This and the three methods below read ElementPoint1 alone. For a party unit they therefore leave
// out the other elements that its BattlePower() includes.
int32_t UIGenericStatus::PhysicalAttackElementBP() const {
    return BattlePowerCalculator::PhysicalAttackElementBP(PhysicalAttack(), ElementPoint1());
}

// Both vital-defence parts pair HP with one defence, so a change of HP moves the physical and the
// magical part alike.
int32_t UIGenericStatus::PhysicalVitalDefenseElementBP() const {
    return BattlePowerCalculator::PhysicalVitalDefenseElementBP(Hp(), PhysicalDefense(), ElementPoint1());
}

int32_t UIGenericStatus::MagicAttackElementBP() const {
    return BattlePowerCalculator::MagicalAttackElementBP(MagicalAttack(), ElementPoint1());
}

int32_t UIGenericStatus::MagicVitalDefenseElementBP() const {
    return BattlePowerCalculator::MagicalVitalDefenseElementBP(Hp(), MagicalDefense(), ElementPoint1());
}

// Marks the six values and the first element points active even at 0, and clears the second
// element. It leaves the battle power alone: the caller has to set that afterwards, from the
// values written here.
void UIGenericStatus::SetValues(const Values& values) {
    m_Hp.SetValue(values.hp, true);
    m_Sp.SetValue(values.sp, true);
    m_PhysicalAttack.SetValue(values.physicalAttack, true);
    m_PhysicalDefense.SetValue(values.physicalDefense, true);
    m_MagicalAttack.SetValue(values.magicalAttack, true);
    m_MagicalDefense.SetValue(values.magicalDefense, true);
    m_ElementPoint1.SetValue(values.elementalPoint, true);
    m_ElementPoint2.SetValue(NonValue, false);
    m_ElementType1 = values.type;
    m_ElementType2 = ElementalType::None;
}

void UIGenericStatus::FillCharacter(std::string name, Velk::Rarity rarity, int32_t level, const Values& values) {
    m_Name = std::move(name);
    m_Rarity = rarity;
    m_Level = level;
    SetValues(values);
    m_OpmonEval.SetValue(0, false);
    // A character's values are rates, so no battle power is worked out from them. It stands at an
    // active 0, which the party unit constructor replaces with a figure from absolute totals.
    m_BattlePower.SetValue(0, true);
    m_IsCharacter = true;
}

// The one Fill method that keeps the limit-break steps; after the others they stay at 0.
void UIGenericStatus::FillMonster(std::string name, Velk::Rarity rarity, int32_t level, int32_t limitBreakStep,
                                  int32_t maxLimitBreakStep, const Values& values, float evaluation) {
    m_Name = std::move(name);
    m_Rarity = rarity;
    m_Level = level;
    m_LimitBreakStep = limitBreakStep;
    m_MaxLimitBreakStep = maxLimitBreakStep;
    SetValues(values);
    // An evaluation of 0 means there is none to show, so the field is active only above that.
    m_OpmonEval.SetValue(evaluation, evaluation > 0);
    // Has to stay last, as StoredBattlePower reads the fields written above.
    m_BattlePower.SetValue(StoredBattlePower(), true);
}

// Values that a weapon lacks are stored as 0 and inactive. A weapon with attack 100 and 20 element
// points thus enters the battle power as attack 100 twice, 20 points, and 0 for HP, SP and both
// defences.
void UIGenericStatus::FillWeapon(std::string name, Velk::Rarity rarity, int32_t physicalAttack, int32_t magicalAttack,
                                 int32_t elementalPoint, ElementalType type) {
    m_Name = std::move(name);
    m_Rarity = rarity;
    m_Hp.SetValue(NonValue, false);
    m_Sp.SetValue(NonValue, false);
    m_PhysicalAttack.SetValue(physicalAttack, true);
    m_PhysicalDefense.SetValue(NonValue, false);
    m_MagicalAttack.SetValue(magicalAttack, true);
    m_MagicalDefense.SetValue(NonValue, false);
    m_ElementPoint1.SetValue(elementalPoint, true);
    m_ElementPoint2.SetValue(NonValue, false);
    m_ElementType1 = type;
    m_ElementType2 = ElementalType::None;
    m_OpmonEval.SetValue(0, false);
    m_BattlePower.SetValue(StoredBattlePowerPotential(), true);
}

// The counterpart of FillWeapon: HP, SP and defences are active even at 0, while attacks and
// element are off. An accessory with 50 HP and 0 SP reports both as active.
void UIGenericStatus::FillAccessory(std::string name, Velk::Rarity rarity, int32_t hp, int32_t sp,
                                    int32_t physicalDefense, int32_t magicalDefense) {
    m_Name = std::move(name);
    m_Rarity = rarity;
    m_Hp.SetValue(hp, true);
    m_Sp.SetValue(sp, true);
    m_PhysicalAttack.SetValue(NonValue, false);
    m_PhysicalDefense.SetValue(physicalDefense, true);
    m_MagicalAttack.SetValue(NonValue, false);
    m_MagicalDefense.SetValue(magicalDefense, true);
    m_ElementPoint1.SetValue(NonValue, false);
    m_ElementPoint2.SetValue(NonValue, false);
    m_ElementType1 = ElementalType::None;
    m_ElementType2 = ElementalType::None;
    m_OpmonEval.SetValue(0, false);
    m_BattlePower.SetValue(StoredBattlePowerPotential(), true);
}

// For a bare set of values without an owner, so the character flag is not touched either and stays
// false on a new status.
void UIGenericStatus::FillStatus(const Values& values) {
    SetValues(values);
    m_BattlePower.SetValue(StoredBattlePower(), true);
}

// Reads the fields as they stand, with inactive ones counting as 0, so call it only once they are
// all written. Only the first element's points enter.
int32_t UIGenericStatus::StoredBattlePower() const {
    return FullBattlePower(Hp(), Sp(), PhysicalAttack(), PhysicalDefense(), MagicalAttack(), MagicalDefense(),
                           ElementPoint1());
}

// Takes the same fields as StoredBattlePower through the other formula. The result is not kept in
// step with the fields: code that changes one must call this again and store the figure.
int32_t UIGenericStatus::StoredBattlePowerPotential() const {
    return PotentialBattlePower(Hp(), Sp(), PhysicalAttack(), PhysicalDefense(), MagicalAttack(), MagicalDefense(),
                                ElementPoint1());
}

} // namespace Velk
