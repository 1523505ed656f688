/*
 * Fills status objects from characters, mount monsters, companions, weapons, accessories and party
 * units and compares their values, active flags and battle power. Master records and coefficients
 * come from the shared Database, which the fixture fills before each test, while the record under
 * test is passed to the constructor. Show flattens a status into a Shown, so a whole status can be
 * compared at once and printed when it differs. Some tests hand the status on to a
 * GenericStatusViewModel and read its properties back as text, where a character's rates become
 * percentages.
 */
#include "outgame/units/status/UIGenericStatus.h"

#include "data/battle/BattleRecords.h"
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
#include "outgame/units/status/GenericStatusViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"
#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// What a status holds, flags and all, in one comparable line.
struct Shown {
    std::string name;
    int hp, sp, attack, defense, element, battlePower;
    bool hpActive, attackActive, defenseActive, isCharacter;
    // The defaulted comparison takes in every member, so a field added here is checked by all rows
    // at once. It then needs the same place in Show and in the rows, which fill the struct by
    // position.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this operator through the argument's namespace and uses it in failure messages.
// A value whose flag is off is marked, so the weapon row prints as "Sword hp 0(off) sp 0 atk 70
// def 0(off) elm 12 bp 82". SP, element and battle power carry no mark because Shown keeps no flag
// for them.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.name << " hp " << s.hp << (s.hpActive ? "" : "(off)") << " sp " << s.sp << " atk " << s.attack
               << (s.attackActive ? "" : "(off)") << " def " << s.defense << (s.defenseActive ? "" : "(off)") << " elm "
               << s.element << " bp " << s.battlePower << (s.isCharacter ? " character" : "");
}

// The initialisers follow the order in which Shown declares its members. Swapping two of the ints
// or two of the flags would still compile and would compare the wrong values.
Shown Show(const UIGenericStatus& s) {
    return {s.Name().value_or("(none)"),
            s.Hp(),
            s.Sp(),
            s.PhysicalAttack(),
            s.PhysicalDefense(),
            s.ElementPoint1(),
            s.BattlePower(),
            s.IsActiveHp(),
            s.IsActivePhysicalAttack(),
            s.IsActivePhysicalDefense(),
            s.IsCharacter()};
}

// The records live in the Database singleton, so they are set again before each test. That lets
// one test replace the growth rules and coefficients with null without spoiling the next.
struct UIGenericStatusTest : testing::Test {
    void SetUp() override {
        // Each value counts once, and a full battle power adds 1000 for HP that the potential leaves out.
        const auto coefficients = Make<CombatPowerCoefficientModel>();
        // With the factors at 1 an expected battle power is a plain sum that can be read off the
        // row, such as 70 + 12 = 82 for the sword.
        coefficients->HpCoefficient = 1;
        coefficients->HpFixedValue = 1000;
        coefficients->SpCoefficient = 1;
        coefficients->AttackCoefficient = 1;
        coefficients->PhysicalDefenseCoefficient = 1;
        coefficients->MagicalDefenseCoefficient = 1;
        coefficients->ElementalPointCoefficient = 1;
        coefficients->Correction = 1;
        Database::I().SetCombatPowerCoefficient(coefficients);
        Store<CharacterModel>(R"({"CharacterId": 30, "Name": "Daeru"})");
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 3, "CharacterId": 30, "Rarity": 3,
                                          "ElementalType": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 7, "Name": "Wolf", "Rarity": 4, "ElementalType": 4})");
        Store<OptionMonsterModel>(R"({"OptionMonsterId": 9, "Name": "Imp", "Rarity": 2, "ElementalType": 2,
                                      "BaseEvaluation": 35})");
        Database::I().SetMountMonsterData(Record<MountMonsterDataModel>(R"({"MaxLimitBreakStep": 3})"));
        // The evaluation follows the step: base 35 with coefficient 0 gives 0 at step 1, and with
        // coefficient 1 gives 35 at step 2.
        Database::I().SetOptionMonsterUpgradeData(Record<OptionMonsterUpgradeDataModel>(R"({"MaxLimitBreakStep": 5,
            "OptionMonsterRarityDependences": [{"Rarity": 2, "OptionMonsterLimitBreakDependences": [
                {"LimitBreakStep": 1, "EvaluationCoefficient": 0}, {"LimitBreakStep": 2, "EvaluationCoefficient": 1}]}]})"));
    }
};

TEST_F(UIGenericStatusTest, EachKindFillsItsOwnValuesAndBattlePower) {
    const auto character = Record<UserCharacterModel>(R"({"PlayableCharacterId": 3, "Level": 12, "Hp": 120,
        "Sp": 110, "Attack": 130, "PhysicalDefense": 90, "MagicalDefense": 80, "ElementalPoint": 40})");
    // The owned name "Rex" differs from the master's "Wolf" to show which one wins. The magical
    // defence of 10 reaches the row only through the battle power, 1635 in all.
    const auto mount = Record<UserMountMonsterModel>(R"({"MountMonsterId": 7, "Name": "Rex", "Level": 5,
        "Hp": 500, "Sp": 20, "Attack": 60, "PhysicalDefense": 30, "MagicalDefense": 10, "ElementalPoint": 15})");
    const auto weapon = Record<WeaponModel>(R"({"WeaponId": 1, "Name": "Sword", "Attack": 70,
                                               "ElementalPoint": 12, "ElementalType": 1})");
    // The attack of 99 must not come through: the status reports 0 with the flag off, and the
    // potential of 40 + 5 + 6 + 7 = 58 leaves it out.
    const auto accessory = Record<AccessoryModel>(R"({"AccessoryId": 5, "Name": "Ring", "Hp": 40, "Sp": 5,
        "Attack": 99, "PhysicalDefense": 6, "MagicalDefense": 7})");
    const struct {
        const char* kind;
        UIGenericStatus status;
        Shown shown;
    } cases[] = {
        {"a character's rates, no battle power",
         UIGenericStatus(*character),
         {"Daeru", 120, 110, 130, 90, 40, 0, true, true, true, true}},
        // Riding a water monster, the fire character's 40 points count half.
        {"a character on a monster",
         UIGenericStatus(*character, mount.Get()),
         {"Daeru", 120, 110, 130, 90, 20, 0, true, true, true, true}},
        {"a mount monster: the master's name, the full power",
         UIGenericStatus(*mount),
         {"Wolf", 500, 20, 60, 30, 15, 1000 + 500 + 20 + 60 + 30 + 10 + 15, true, true, true, false}},
        {"a weapon: attack and element, the potential",
         UIGenericStatus(*weapon),
         {"Sword", 0, 0, 70, 0, 12, 70 + 12, false, true, false, false}},
        {"an accessory: no attack",
         UIGenericStatus(*accessory),
         {"Ring", 40, 5, 0, 6, 0, 40 + 5 + 6 + 7, true, false, true, false}},
        {"given values of an accessory",
         UIGenericStatus("Band", Rarity::Star1, 9, 2, 4, 10, 0, 3, 0),
         {"Band", 10, 0, 0, 3, 0, 13, true, false, true, false}},
        {"a party unit without a character",
         UIGenericStatus(*Record<UserPartyUnitModel>(R"({})")),
         {"(none)", 0, 0, 0, 0, 0, 0, false, false, false, false}},
        {"nothing", UIGenericStatus(), {"(none)", 0, 0, 0, 0, 0, 0, false, false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(c.status), c.shown) << c.kind;

    const UIGenericStatus rider(*character);
    EXPECT_EQ(rider.Rarity(), Rarity::Star3);
    EXPECT_EQ(rider.Level(), 12);
    EXPECT_EQ(rider.ElementType1(), ElementalType::Fire);
    EXPECT_EQ(rider.MagicalAttack(), 130) << "one attack serves for both";
    const UIGenericStatus monster(*mount);
    EXPECT_EQ(monster.Rarity(), Rarity::Star0) << "an owned mount monster's record keeps no rarity";
    EXPECT_EQ(monster.ElementType1(), ElementalType::Water);
    EXPECT_FALSE(monster.IsActiveOpmonEval());
}

// HP and physical defence are active zeros here, unlike a weapon's, which are zero and inactive.
// The evaluation goes the other way: a value of 0 switches its flag off.
TEST_F(UIGenericStatusTest, ACompanionHasAnEvaluationOnlyAboveZeroAndItsDefencesAreZeroButActive) {
    const UIGenericStatus plain(*Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 9, "LimitBreakStep": 1,
        "Attack": 50, "ElementalPoint": 8})"));
    EXPECT_EQ(plain.Name(), "Imp");
    EXPECT_EQ(plain.Rarity(), Rarity::Star2);
    EXPECT_EQ(plain.LimitBreakStep(), 1);
    EXPECT_EQ(plain.MaxLimitBreakStep(), 5);
    EXPECT_EQ(plain.Hp(), 0);
    EXPECT_TRUE(plain.IsActiveHp());
    EXPECT_TRUE(plain.IsActivePhysicalDefense());
    EXPECT_EQ(plain.PhysicalAttack(), 50);
    EXPECT_EQ(plain.ElementType1(), ElementalType::Wind);
    EXPECT_EQ(plain.OpmonEval(), 0.0f);
    EXPECT_FALSE(plain.IsActiveOpmonEval());

    const UIGenericStatus evaluated(*Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 9, "LimitBreakStep": 2})"));
    EXPECT_EQ(evaluated.OpmonEval(), 35.0f);
    EXPECT_TRUE(evaluated.IsActiveOpmonEval());
}

// Missing rules must not stop the construction. The owned record's values stay, while what is
// derived from the rules falls to 0 or turns inactive.
TEST_F(UIGenericStatusTest, WithoutTheGrowthRulesOrCoefficientsAMonsterKeepsItsValuesAndLacksTheRest) {
    Database::I().SetMountMonsterData(nullptr);
    Database::I().SetOptionMonsterUpgradeData(nullptr);
    Database::I().SetCombatPowerCoefficient(nullptr);
    const UIGenericStatus mount(*Record<UserMountMonsterModel>(R"({"MountMonsterId": 7, "Hp": 500})"));
    EXPECT_EQ(mount.MaxLimitBreakStep(), 0);
    EXPECT_EQ(mount.Hp(), 500);
    // Without coefficients the power is 0 and not 1500, since the fixed 1000 for HP is itself part
    // of the coefficient record.
    EXPECT_EQ(mount.BattlePower(), 0);
    // Step 2 is the one that evaluates to 35 under the fixture's rules, so the inactive flag comes
    // from the missing rules and not from the step.
    const UIGenericStatus companion(*Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 9, "LimitBreakStep": 2,
                                                                       "Attack": 50})"));
    EXPECT_EQ(companion.MaxLimitBreakStep(), 0);
    EXPECT_FALSE(companion.IsActiveOpmonEval());
    EXPECT_EQ(companion.PhysicalAttack(), 50);
}

TEST_F(UIGenericStatusTest, TheCharacterValuesConstructorKeepsNoLimitBreakAndEmptyHasAnEmptyName) {
    // The 3 and 5 after the level are not kept: both limit-break getters return 0. Physical and
    // magical attack are separate arguments here, 80 and 60, where a character record supplies one
    // attack for both.
    const UIGenericStatus given("Emri", Rarity::Star4, 30, 3, 5, 100, 90, 80, 70, 60, 50, 40, ElementalType::Dark);
    EXPECT_EQ(given.LimitBreakStep(), 0);
    EXPECT_EQ(given.MaxLimitBreakStep(), 0);
    EXPECT_EQ(given.MagicalAttack(), 60);
    EXPECT_TRUE(given.IsCharacter());
    EXPECT_FALSE(given.IsActiveElementPoint2());
    EXPECT_EQ(UIGenericStatus::CreateEmpty()->Name(), "");
    EXPECT_FALSE(UIGenericStatus().Name().has_value());
}

// A party unit whose weapon's master record is missing shows no status, with one line in the log, rather than stopping
// the screen; one without a character shows none.
TEST_F(UIGenericStatusTest, APartyUnitNamingAMissingMasterShowsNoStatusAndSaysSo) {
    // The character can be found, so the missing weapon 404 alone has to empty the status. A
    // partly filled one would still carry the name "Daeru".
    Store<UserCharacterModel>(R"({"UserCharacterId": "c", "PlayableCharacterId": 3, "Level": 5, "Hp": 100})");
    Store<UserWeaponModel>(R"({"UserWeaponId": "w", "WeaponId": 404, "Level": 1})");
    const auto unit = Record<UserPartyUnitModel>(
        R"({"UserPartyUnitId": "friend-unit", "UserCharacterId": "c", "UserWeaponId": "w"})");
    // The expectation has to stand before the constructor runs, because that is where the line is
    // logged.
    ExpectWarning("The party unit friend-unit names a record that the master data lacks");
    const UIGenericStatus status(*unit);
    EXPECT_EQ(Show(status), (Shown{"(none)", 0, 0, 0, 0, 0, 0, false, false, false, false}));

    const auto empty = Record<UserPartyUnitModel>(R"({"UserPartyUnitId": "empty-unit"})");
    EXPECT_EQ(Show(UIGenericStatus(*empty)), Show(status));
}

// A unit's totals fold the mount monster's values into the character's rates: the panel shows them as they are, not
// as a rate ("HP 600", never "HP 600%").
TEST_F(UIGenericStatusTest, APartyUnitShowsItsTotalsAsPlainValues) {
    // HP 120 is a rate in percent and the monster's 500 is the amount, so the total is 500 * 120 /
    // 100 = 600.
    Store<UserCharacterModel>(R"({"UserCharacterId": "c", "PlayableCharacterId": 3, "Level": 12, "Hp": 120,
        "Sp": 100, "Attack": 150, "PhysicalDefense": 100, "MagicalDefense": 100})");
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m", "MountMonsterId": 7, "Level": 5, "Hp": 500,
        "Sp": 20, "Attack": 60, "PhysicalDefense": 30, "MagicalDefense": 10})");
    const auto unit =
        Record<UserPartyUnitModel>(R"({"UserPartyUnitId": "u", "UserCharacterId": "c", "UserMountMonsterId": "m"})");
    const auto status = Make<UIGenericStatus>(*unit);
    EXPECT_EQ(status->Name(), "Daeru");
    // The panel adds a percent sign to a character's values, so the unit must not count as one
    // although it bears the character's name.
    EXPECT_FALSE(status->IsCharacter());
    EXPECT_GT(status->BattlePower(), 0);

    const auto viewModel = Make<GenericStatusViewModel>();
    viewModel->Setup(status);
    EXPECT_EQ(viewModel->GetProperty("HP")->GetValue().As<std::string>(), std::to_string(status->Hp()));
    EXPECT_EQ(viewModel->GetProperty("PhysicalAttack")->GetValue().As<std::string>(),
              std::to_string(status->PhysicalAttack()));
    EXPECT_EQ(status->Hp(), 600) << "the character's 120% of the monster's 500";
}

// The second argument chooses how the elements merge. With false the first status gives both
// element and points, so fire keeps its 30 and water's 20 are dropped. With true the points add up
// to 50 and are reported under water, the last element in the list.
TEST_F(UIGenericStatusTest, SumAddsTheValuesAndTakesTheFirstElementOrAllOfThem) {
    const auto fire = Make<UIGenericStatus>("Fire Sword", Rarity::Star1, 10, 10, 30, ElementalType::Fire);
    const auto water = Make<UIGenericStatus>("Water Sword", Rarity::Star1, 5, 5, 20, ElementalType::Water);

    const auto first = UIGenericStatus::Sum({fire, water}, false);
    EXPECT_EQ(first->PhysicalAttack(), 15);
    EXPECT_EQ(first->ElementType1(), ElementalType::Fire);
    EXPECT_EQ(first->ElementPoint1(), 30);
    EXPECT_EQ(first->BattlePower(), fire->BattlePower() + water->BattlePower());
    EXPECT_FALSE(first->IsActivePhysicalAttack()) << "a sum's flags stay off";
    EXPECT_FALSE(first->Name().has_value());

    const auto all = UIGenericStatus::Sum({fire, water}, true);
    EXPECT_EQ(all->ElementType1(), ElementalType::Water);
    EXPECT_EQ(all->ElementPoint1(), 50);

    // An empty list still yields an object, equal to a default status in all that Show reads, so
    // the result can be dereferenced.
    EXPECT_EQ(Show(*UIGenericStatus::Sum({}, true)), Show(UIGenericStatus()));
}

TEST_F(UIGenericStatusTest, ThePanelShowsACharactersRatesAsPercentagesAndOthersPlain) {
    // The first row uses the constructor that marks a character, so HP 120 reads "120%" and attack
    // 80 reads "80%", while element points stay plain. The second is a weapon: its HP is inactive
    // and its element is None, which gives "0" and turns on the matching IsNone property.
    const struct {
        Ptr<UIGenericStatus> status;
        const char* hp;
        const char* attack;
        const char* element;
        bool noneHp, noneElement;
    } cases[] = {
        {Make<UIGenericStatus>("Emri", Rarity::Star4, 30, 0, 0, 120, 90, 80, 70, 60, 50, 40, ElementalType::Dark),
         "120%", "80%", "40", false, false},
        {Make<UIGenericStatus>("Sword", Rarity::Star1, 120, 120, 0, ElementalType::None), "0", "120", "0", true, true},
    };
    for (const auto& c : cases) {
        const auto viewModel = Make<GenericStatusViewModel>();
        viewModel->Setup(c.status);
        EXPECT_EQ(viewModel->GetProperty("HP")->GetValue().As<std::string>(), c.hp);
        EXPECT_EQ(viewModel->GetProperty("PhysicalAttack")->GetValue().As<std::string>(), c.attack);
        EXPECT_EQ(viewModel->GetProperty("ElementalValue")->GetValue().As<std::string>(), c.element);
        EXPECT_EQ(viewModel->GetProperty("IsNoneHP")->GetValue().As<bool>(), c.noneHp);
        EXPECT_EQ(viewModel->GetProperty("IsNoneElementalValue")->GetValue().As<bool>(), c.noneElement);
    }
}

} // namespace
} // namespace Velk
