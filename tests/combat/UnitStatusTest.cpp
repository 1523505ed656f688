/*
 * Checks how a party unit's stats are put together from its character, mount monster, weapon and
 * accessory, and how stats turn into a combat power figure. The monster's stats are scaled by the
 * character's, read as percentages, and the equipment is then added. One path calculates this
 * directly; the other builds separate value sets, so abilities can change a part before the merge.
 * Records refer to each other by id, so the shared parts are stored before a unit is evaluated.
 */
#include "combat/passive/AbilityValueSet.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/battle/BattleRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;
using Testing::Store;

/// A Fire character of mount type Strike on a Water mount monster, with a Fire weapon and one accessory.
void StoreUnitParts() {
    Store<HateModel>(R"({"HateId":7,"BasePoint":10})");
    Store<HateModel>(R"({"HateId":8,"BasePoint":5})");
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId":1,"ElementalType":1,"MountType":1,"HateId":7})");
    // Being the default for mount type 1, this monster also serves units that name none, and then
    // its Base values are used. The owned copy stored next has stats of its own, and the large gap
    // between 500 and 1234 HP shows which source was read.
    Store<MountMonsterModel>(R"({"MountMonsterId":3,"ElementalType":4,"MountType":1,"HateId":8,"IsDefault":true,
        "BaseHp":500,"BaseSp":50,"BaseAttack":60,"BasePhysicalDefense":70,"BaseMagicalDefense":80,
        "BaseElementalPoint":9})");
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId":"m","MountMonsterId":3,"Hp":1234,"Sp":200,"Attack":300,
        "PhysicalDefense":100,"MagicalDefense":80,"ElementalPoint":50})");
    Store<UserCharacterModel>(R"({"UserCharacterId":"c","PlayableCharacterId":1,"Hp":150,"Sp":100,"Attack":120,
        "PhysicalDefense":90,"MagicalDefense":110,"ElementalPoint":30})");
    Store<WeaponModel>(R"({"WeaponId":2,"ElementalType":1})");
    Store<UserWeaponModel>(R"({"UserWeaponId":"w","WeaponId":2,"Attack":40,"ElementalPoint":20})");
    Store<UserAccessoryModel>(R"({"UserAccessoryId":"a","Hp":10,"Sp":5,"Attack":3,"PhysicalDefense":2,
        "MagicalDefense":1})");
}

TEST(UnitStatus, TheMountMonsterMergesAtTheCharactersRates) {
    StoreUnitParts();
    const auto unit = Record<UserPartyUnitModel>(
        R"({"UserPartyUnitId":"u","UserCharacterId":"c","UserMountMonsterId":"m","UserWeaponId":"w",
            "UserAccessory1Id":"a"})");
    const auto calc = UnitStatusCalculator::Calc(*unit);
    // 1234 × 150 / 100 = 1851, and the accessory's 10.
    EXPECT_EQ(calc->Hp, 1861);
    // The other stats follow the same pattern: SP is 200 × 100 / 100 + 5, defence 100 × 90 / 100 +
    // 2, and magical defence 80 × 110 / 100 + 1.
    EXPECT_EQ(calc->Sp, 205);
    EXPECT_EQ(calc->Atk, 360 + 40 + 3);
    EXPECT_EQ(calc->Def, 92);
    EXPECT_EQ(calc->Mdef, 89);
    // Element points aren't scaled. The monster's 50 go to its own element, Water, and the
    // character's 30 join the weapon's 20 in Fire. Hate is the sum of both base points, 10 + 5.
    EXPECT_EQ(calc->Water, 50);
    EXPECT_EQ(calc->Fire, 30 + 20);
    EXPECT_EQ(calc->Hate, 15);

    const auto status = CharacterStatus::CreateFrom(*unit);
    EXPECT_EQ(status->HpMax(), 1861);
    EXPECT_EQ(status->Element(), ElementalType::Fire);
    // Magical attack starts from the same merged 403 as physical attack.
    EXPECT_EQ(status->BaseMagicAtk(), 403);
    EXPECT_FLOAT_EQ(status->GetMainElementValue(ElementalType::Fire), 50);
}

TEST(UnitStatus, AMergedHpOfZeroFallsBackToTheCharactersOwnValues) {
    StoreUnitParts();
    Store<UserCharacterModel>(R"({"UserCharacterId":"weak","PlayableCharacterId":1,"Hp":0,"Sp":7,"Attack":8,
        "PhysicalDefense":9,"MagicalDefense":6,"ElementalPoint":30})");
    const auto calc = UnitStatusCalculator::Calc(
        *Record<UserPartyUnitModel>(R"({"UserCharacterId":"weak","UserMountMonsterId":"m"})"));
    // HP of 0 percent makes the merged HP 0, and then the monster's stats are left out altogether:
    // SP is 7, not 200 × 7 / 100 = 14. Element points and hate still count both partners.
    EXPECT_EQ(calc->Hp, 0);
    EXPECT_EQ(calc->Sp, 7);
    EXPECT_EQ(calc->Atk, 8);
    EXPECT_EQ(calc->Fire, 30);
    EXPECT_EQ(calc->Water, 50);
    EXPECT_EQ(calc->Hate, 15);
}

TEST(UnitStatus, WithoutAMountMonsterTheDefaultOneOfTheMountTypeServes) {
    StoreUnitParts();
    const auto calc = UnitStatusCalculator::Calc(*Record<UserPartyUnitModel>(R"({"UserCharacterId":"c"})"));
    // The default monster's base HP goes through the same merge, 750 in all, and its 9 element
    // points count as Water.
    EXPECT_EQ(calc->Hp, 500 * 150 / 100);
    EXPECT_EQ(calc->Water, 9);
    EXPECT_EQ(calc->Hate, 15);

    const UnitStatusValueSet sets(*Record<UserPartyUnitModel>(R"({"UserCharacterId":"c"})"));
    ASSERT_TRUE(sets.MountMonster);
    EXPECT_EQ(sets.MountMonster->Hp(), 500);
    EXPECT_EQ(sets.MountMonster->MainElementType, ElementalType::Water);
    // A missing weapon leaves its set empty, so readers must check it before use, while the mount
    // monster's set is filled from the default.
    EXPECT_FALSE(sets.Weapon);
}

TEST(UnitStatus, ValueSetsApplyAbilitiesThenTheMerge) {
    StoreUnitParts();
    const auto unit = Record<UserPartyUnitModel>(
        R"({"UserCharacterId":"c","UserMountMonsterId":"m","UserWeaponId":"w","UserAccessory1Id":"a"})");
    UnitStatusValueSet sets(*unit);
    auto abilities = Make<UnitAbilityValueSet>();
    abilities->MountMonster = Make<AbilityValueSet>();
    abilities->MountMonster->HpAddValue = 66;
    abilities->MountMonster->HpMulValue = 10;
    abilities->Weapon = Make<AbilityValueSet>();
    abilities->Weapon->AtkMulValue = 50;
    const auto character = unit->UserCharacter();
    // Abilities have to be applied before the total is made, since they change a part's own stats
    // and the merge then scales the result. Parts without an ability set keep their values.
    sets.ApplyAbility(*abilities, *character);
    // (1234 + 66) × 110 / 100 = 1430, merged at 150 %: 2145; the accessory adds 10.
    const auto total = sets.CreateTotalStatus(*character);
    EXPECT_EQ(total->Hp(), 2155);
    // The weapon's 40 attack grows by half to 60. The monster's 300 is merged at 120 percent, and
    // the accessory adds 3.
    EXPECT_EQ(total->Atk(), 300 * 120 / 100 + 60 + 3);
    // Accessories never add an element; the character's points join its own element.
    EXPECT_EQ(total->Fire(), 30 + 20);
    EXPECT_EQ(total->Water(), 50);
    EXPECT_EQ(total->MainElementType, ElementalType::None);
}

TEST(CombatPower, PartsBelowOneCountNothingAndTheTotalRoundsDown) {
    auto coefficients = Make<CombatPowerCoefficientModel>();
    coefficients->HpCoefficient = 0.5f;
    coefficients->HpFixedValue = 100;
    coefficients->AttackCoefficient = 2;
    coefficients->AttackFixedValue = 10;
    coefficients->ElementalPointCoefficient = 1;
    coefficients->ElementalPointFixedValue = 3;
    coefficients->Correction = 0.75f;
    Database::I().SetCombatPowerCoefficient(coefficients);

    // (0.5 × 101 + 100 + 2 × 7 + 10) × 0.75 = 130.875; SP, defences and elements below 1 add nothing.
    EXPECT_EQ(BattlePowerCalculator::BattlePower(101, 0, 7, 0, 999, 0, 0), 130);
    EXPECT_EQ(BattlePowerCalculator::BattlePower(101, 0, 7, 0, 1, 0, 0), 130);
    // The potential leaves out the fixed values: 2 × 100 × 0.75 is 150, where including the 10
    // would give 157.5.
    EXPECT_EQ(BattlePowerCalculator::BattlePowerPotential(0, 0, 100, 0, 0, 0, 0), 150);
    // The breakdown rounds up: (2 × 7 + 10 + 1 × 2 + 3) × 0.75 = 21.75.
    EXPECT_EQ(BattlePowerCalculator::PhysicalAttackElementBP(7, 2), 22);
    EXPECT_EQ(BattlePowerCalculator::MagicalAttackElementBP(7, 2), 22);
    // The database holds this same object, so the edit takes effect without storing it again. The
    // sum is now negative, and the result is held at 0.
    coefficients->Correction = -1;
    EXPECT_EQ(BattlePowerCalculator::BattlePower(101, 0, 7, 0, 0, 0, 0), 0);
}

} // namespace
} // namespace Velk
