#include "outgame/breeding/details/MountMonsterParameterViewModel.h"

#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/breeding/details/MountMonsterBasicInfoViewModel.h"
#include "outgame/breeding/details/MountMonsterStatusCalculator.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Grade 1 needs level² experience to reach each level.
struct MountMonsterParameterViewModelTest : testing::Test {
    MountMonsterParameterViewModelTest() {
        Database::I().SetMountMonsterData(Record<MountMonsterDataModel>(
            R"({"GradeDependences": [{"Grade": 1, "RequiredExpExponent": 2, "RequiredExpConstant": 0}]})"));
        Store<MountMonsterModel>(
            R"({"MountMonsterId": 1, "Name": "Meadow Runner", "Grade": 1, "MountType": 2, "ElementalType": 1,
                "BaseHp": 100, "BaseSp": 50, "BaseAttack": 30, "BasePhysicalDefense": 20, "BaseMagicalDefense": 10,
                "BaseElementalPoint": 5, "HpLevelCoefficient": 2.5, "AttackLevelCoefficient": 0.1,
                "HpExpCoefficient": 1, "SpExpCoefficient": 1, "AttackExpCoefficient": 1,
                "PhysicalDefenseExpCoefficient": 1, "MagicalDefenseExpCoefficient": 1,
                "ElementalPointExpCoefficient": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 2, "Name": "Plain Runner", "Grade": 1, "MountType": 1})");
    }
};

TEST_F(MountMonsterParameterViewModelTest, TheCalculatorAddsTheCoefficientPerLevelAboveOneAndRoundsDown) {
    const struct {
        int32_t base, level;
        float coefficient;
        int32_t value;
    } cases[] = {
        {100, 1, 2.5f, 100},  // level 1 is the base
        {100, 4, 2.5f, 107},  // 100 + 7.5, rounded down
        {100, 11, 0.1f, 101}, // ten tenths make exactly one in single precision
        {-5, 2, 0.5f, -5},    // toward minus infinity
        {2147483000, 100000, 1000.0f, std::numeric_limits<int32_t>::max()}, // saturates
        // Each step rounds to single precision: in double each comes out one off.
        {0, 11, 0.7f, 7},              // 10 x 0.69999999 rounds to 7
        {1000, 101, 0.01f, 1001},      // 100 x 0.0099999998 rounds to 1
        {8388609, 2, 0.5f, 8388610},   // 8388609.5 lies between two floats and rounds to the even one
        {8388608, 2, 0.75f, 8388609},  // 8388608.75 rounds up
        {16777217, 1, 0.0f, 16777216}, // beyond 2^24 the base itself rounds
        // Master data that is not a number adds nothing; an infinite one saturates.
        {100, 4, std::numeric_limits<float>::quiet_NaN(), 100},
        {100, 1, std::numeric_limits<float>::infinity(), 100},
        {100, 2, -std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MountMonsterStatusCalculator::CalcStatus(c.base, c.level, c.coefficient), c.value) << c.base;

    MountMonsterStatusCalculator fresh;
    fresh.SetMountMonster(*Database::I().MountMonsters().FindByKey(1));
    EXPECT_EQ(fresh.Hp(), 100) << "a fresh calculator stands at level 1";
    EXPECT_EQ(fresh.ElementPoint(), 5);
    const auto monster = Record<UserMountMonsterModel>(R"({"MountMonsterId": 1, "HpLevel": 4, "AttackLevel": 11})");
    MountMonsterStatusCalculator owned;
    owned.SetUserMountMonster(*monster);
    EXPECT_EQ(owned.Hp(), 107);
    EXPECT_EQ(owned.Attack(), 31);
}

// Each parameter takes its own base, coefficient and level, and none of another's.
TEST_F(MountMonsterParameterViewModelTest, TheCalculatorKeepsEachParameterApart) {
    const auto master = Record<MountMonsterModel>(
        R"({"MountMonsterId": 3, "BaseHp": 1000, "BaseSp": 2000, "BaseAttack": 3000, "BasePhysicalDefense": 4000,
            "BaseMagicalDefense": 5000, "BaseElementalPoint": 6000, "HpLevelCoefficient": 1,
            "SpLevelCoefficient": 10, "AttackLevelCoefficient": 100, "PhysicalDefenseLevelCoefficient": 200,
            "MagicalDefenseLevelCoefficient": 300, "ElementalPointLevelCoefficient": 400})");
    const auto monster = Record<UserMountMonsterModel>(
        R"({"HpLevel": 2, "SpLevel": 3, "AttackLevel": 4, "PhysicalDefenseLevel": 5, "MagicalDefenseLevel": 6,
            "ElementalPointLevel": 7})");
    MountMonsterStatusCalculator calculator;
    calculator.SetMountMonster(*master);
    calculator.ApplyTraining(*monster);
    EXPECT_EQ(calculator.Hp(), 1000 + 1 * 1);
    EXPECT_EQ(calculator.Sp(), 2000 + 2 * 10);
    EXPECT_EQ(calculator.Attack(), 3000 + 3 * 100);
    EXPECT_EQ(calculator.PhysicalDefense(), 4000 + 4 * 200);
    EXPECT_EQ(calculator.MagicalDefense(), 5000 + 5 * 300);
    EXPECT_EQ(calculator.ElementPoint(), 6000 + 6 * 400);
}

// An owned monster: each row's level against the monster's maximum, its experience within the level and its value as
// the battle numbers give it; both attack rows show the one attack, and a parameter at the maximum has a full gauge.
TEST_F(MountMonsterParameterViewModelTest, AnOwnedMonstersRowsShowItsLevelsExperienceAndValues) {
    const auto monster = Store<UserMountMonsterModel>(
        R"({"UserMountMonsterId": "m1", "MountMonsterId": 1, "ParameterMaxLevel": 5, "Hp": 140, "Attack": 33,
            "Sp": 60, "PhysicalDefense": 21, "MagicalDefense": 12, "ElementalPoint": 7,
            "HpLevel": 3, "HpExp": 17, "SpLevel": 5, "SpExp": 3, "AttackLevel": 2, "AttackExp": 4,
            "PhysicalDefenseLevel": 1, "MagicalDefenseLevel": 1, "ElementalPointLevel": 2, "ElementalPointExp": 6})");
    MountMonsterParameterViewModel view;
    view.Setup(monster);
    EXPECT_EQ(view.MaxLevel(), 5);
    const auto hp = view.HpLevel();
    EXPECT_EQ(hp->Level()->CurrentLevel(), 3);
    EXPECT_EQ(hp->Level()->CurrentExp(), 17 - 4 - 9) << "what it gathered since level 3";
    EXPECT_EQ(hp->Level()->MaxExp(), 16) << "what level 4 needs";
    EXPECT_FLOAT_EQ(hp->Level()->ExpRate(), 4.0f / 16);
    EXPECT_FALSE(hp->Level()->IsMax());
    EXPECT_EQ(hp->GetValue(), 140);
    EXPECT_TRUE(view.SpLevel()->Level()->IsMax());
    EXPECT_FLOAT_EQ(view.SpLevel()->Level()->ExpRate(), 1.0f) << "full at the maximum, whatever the experience";
    EXPECT_EQ(view.MagicalAttackLevel()->GetValue(), view.PhysicalAttackLevel()->GetValue());
    EXPECT_EQ(view.MagicalAttackLevel()->Level()->CurrentLevel(), 2);
    const auto element = view.ElementValueLevel();
    EXPECT_TRUE(element->HasElement());
    EXPECT_EQ(element->ElementType(), ElementalType::Fire);
    EXPECT_FALSE(element->Level()->IsNone());
    EXPECT_EQ(element->GetValue(), 7);
}

// A monster without an element marks its element row as having none and leaves the row's numbers as they were; a
// level that needs nothing more shows an empty gauge rather than dividing by nothing.
TEST_F(MountMonsterParameterViewModelTest, WithoutAnElementTheRowKeepsItsNumbersAndAFreeLevelShowsNoFraction) {
    MountMonsterParameterViewModel view;
    view.Setup(Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "MountMonsterId": 1,
        "ParameterMaxLevel": 5, "ElementalPoint": 7, "ElementalPointLevel": 2, "HpLevel": 1})"));
    ASSERT_EQ(view.ElementValueLevel()->GetValue(), 7);
    view.Setup(Store<UserMountMonsterModel>(
        R"({"UserMountMonsterId": "m2", "MountMonsterId": 2, "ParameterMaxLevel": 5, "HpLevel": 1})"));
    const auto element = view.ElementValueLevel();
    EXPECT_FALSE(element->HasElement());
    EXPECT_TRUE(element->Level()->IsNone());
    EXPECT_EQ(element->GetValue(), 7) << "the last value stays";
    EXPECT_EQ(element->Level()->CurrentLevel(), 2);

    MountMonsterParameterLevelViewModel level;
    level.Set(3, 10, 5, 0);
    EXPECT_FLOAT_EQ(level.ExpRate(), 0.0f);
    EXPECT_FALSE(level.IsMax());
}

// A kind shown as a breeding's child: every row at level 1 with the base value, its maximum 10 above the breed count.
TEST_F(MountMonsterParameterViewModelTest, AKindStandsAtLevelOneWithItsBaseValues) {
    MountMonsterParameterViewModel view;
    view.Setup(*Database::I().MountMonsters().FindByKey(1), 0);
    EXPECT_EQ(view.MaxLevel(), 10);
    EXPECT_EQ(view.HpLevel()->GetValue(), 100);
    EXPECT_EQ(view.HpLevel()->Level()->CurrentLevel(), 1);
    EXPECT_EQ(view.HpLevel()->Level()->CurrentExp(), 0);
    EXPECT_EQ(view.HpLevel()->Level()->MaxExp(), 4) << "what level 2 needs";
    EXPECT_EQ(view.MagicalAttackLevel()->GetValue(), 30);
    EXPECT_EQ(view.ElementValueLevel()->GetValue(), 5);
    view.Setup(*Database::I().MountMonsters().FindByKey(1), 3);
    EXPECT_EQ(view.MaxLevel(), 13);
}

// The basic info: its name, the weapon of its mount type, element, grade, gender and breed count, and whether it may
// be renamed; a kind that the master data lacks shows none of the kind's.
TEST_F(MountMonsterParameterViewModelTest, TheBasicInfoShowsTheMonsterAndItsKind) {
    MountMonsterBasicInfoViewModel info;
    info.Setup(Store<UserMountMonsterModel>(
                   R"({"UserMountMonsterId": "m1", "MountMonsterId": 1, "Gender": 2, "PlusPoint": 3,
                       "StatusBonusRatioEvaluation": 2})"),
               true);
    EXPECT_EQ(info.Name(), "Meadow Runner");
    EXPECT_NE(info.WeaponType(), WeaponType::None);
    EXPECT_EQ(info.ElementalType(), ElementalType::Fire);
    EXPECT_EQ(info.Grade(), 1);
    EXPECT_EQ(info.Gender(), Gender::Female);
    EXPECT_EQ(info.BreedCount(), 3);
    EXPECT_TRUE(info.BreedCountActive());
    EXPECT_TRUE(info.ChangeNickNameActive());
    info.SetChangeNickName(false);
    EXPECT_FALSE(info.ChangeNickNameActive());

    info.Setup(Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m9", "MountMonsterId": 99})"), false);
    EXPECT_EQ(info.Name(), "");
    EXPECT_EQ(info.WeaponType(), WeaponType::None);
    EXPECT_EQ(info.Grade(), 0);
    EXPECT_FALSE(info.BreedCountActive());
}

// A row tells the experience held of what the next level needs beside its level; at the top level, or for a row
// with nothing to show, the numbers go and the gauge alone tells it.
TEST(MountMonsterParameterRowTest, TheRowTellsTheExperienceTowardsTheNextLevelBelowTheTop) {
    StartScreens();
    const Handle<SceneObject> row = ShowWidget(R"("template": "UI/New/Party/New/UnitDetail/ParameterRow",
                                                 "ContextBinder": {})");
    const auto parameter = Make<MountMonsterParameterLevelAndValueViewModel>();
    row->GetComponent<ContextBinder>()->SetContext(parameter);
    const Handle<SceneObject> numbers = row->Find("Exp/BelowTop/Numbers");
    ASSERT_TRUE(numbers);
    const auto text = [&](const char* path) { return numbers->Find(path)->GetComponent<Text>()->GetText(); };

    parameter->Set(3, 10, 12, 40);
    RunFrames(1);
    ASSERT_TRUE(numbers->IsActiveInHierarchy());
    EXPECT_EQ(text("Current"), "12");
    EXPECT_EQ(text("Max"), "/ 40");

    parameter->Set(10, 10, 12, 40);
    RunFrames(1);
    EXPECT_FALSE(numbers->IsActiveInHierarchy()) << "at the top level";

    parameter->Set(3, 10, 5, 9);
    parameter->SetNone();
    RunFrames(1);
    EXPECT_FALSE(numbers->IsActiveInHierarchy()) << "a row with nothing to show";
}

} // namespace
} // namespace Velk
