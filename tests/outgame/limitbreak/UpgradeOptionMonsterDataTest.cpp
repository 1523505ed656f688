/*
 * Checks how a player's companions are grouped into limit break sets, ordered as entries, given
 * skill lines and updated after an answer. The tests on the container store their companions
 * first, then make it and read its sets, entries or controllers. They share the rules and master
 * records of the fixture, and the last test replaces those rules to check the calculator alone.
 */
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"

#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "net/endpoints/farm/FarmApis.h"
#include "outgame/upgrade/UpgradeItemUpdater.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// Companions of monster 1 (rarity 1) and 2 (rarity 2): going up a step costs two duplicates at rarity 1 and one at
/// rarity 2, up to step 3.
struct UpgradeOptionMonsterDataTest : testing::Test {
    void SetUp() override {
        LoadTexts();
        SignIn("me");
        // Rarity 1 has cost rows for steps 0 to 2, the last with a count of zero, while rarity 2
        // has a row for step 0 alone. The tests rely on both. Category 10 is listed as one whose
        // values are subtracted, which is why a cooldown of 10 with a value of 1 becomes 9.
        Database::I().SetOptionMonsterUpgradeData(Record<OptionMonsterUpgradeDataModel>(R"({
            "MaxLimitBreakStep": 3, "SubtractionOperatorUpgradeCategories": [10],
            "OptionMonsterRarityDependences": [
                {"Rarity": 1, "OptionMonsterLimitBreakDependences": [
                    {"LimitBreakStep": 0, "LimitBreakCost": {"CostNum": 2, "CostMoney": 1000}},
                    {"LimitBreakStep": 1, "LimitBreakCost": {"CostNum": 2, "CostMoney": 2000}},
                    {"LimitBreakStep": 2, "LimitBreakCost": {"CostNum": 0, "CostMoney": 3000}}]},
                {"Rarity": 2, "OptionMonsterLimitBreakDependences": [
                    {"LimitBreakStep": 0, "LimitBreakCost": {"CostNum": 1, "CostMoney": 5000}}]}]})"));
        // Skill 7 belongs to companion 1 alone. Its cooldown of 10 and charge of 2 are the values
        // that the skill lines start from.
        Store<OptionMonsterModel>(R"({"OptionMonsterId": 1, "Name": "Thornling", "Rarity": 1,
                                      "OptionMonsterSkillId": 7})");
        Store<OptionMonsterModel>(R"({"OptionMonsterId": 2, "Name": "Mossling", "Rarity": 2})");
        Store<OptionMonsterSkillModel>(R"({"OptionMonsterSkillId": 7, "Name": "Thorn", "BaseCoolTime": 10,
                                           "BaseMaxCharge": 2})");
    }
    // The owner is the user signed in by SetUp. Doubled braces are literal ones in the format
    // string, and the flag is written as a bare JSON word, so it reads as a boolean.
    static void Own(const std::string& id, int64_t monster, int32_t step = 0, bool favorite = false) {
        Store<UserOptionMonsterModel>(Format(R"({{"UserId": "me", "UserOptionMonsterId": "{0}", "OptionMonsterId": {1},
                                                  "LimitBreakStep": {2}, "IsFavorite": {3}}})",
                                             id, monster, step, favorite ? "true" : "false"));
    }
    // Writes a set as "target: material material", so a whole result can be compared as strings,
    // order included. A set without materials ends at its colon.
    static std::vector<std::string> Describe(const std::vector<LimitBreakSet>& sets) {
        std::vector<std::string> described;
        for (const LimitBreakSet& set : sets) {
            std::string line = std::string(set.Target->UserOptionMonsterId) + ":";
            for (const auto& material : set.Materials)
                line += " " + std::string(material->UserOptionMonsterId);
            described.push_back(line);
        }
        return described;
    }
};

// Each case has a function that stores its companions and the sets expected from them in the form
// that Describe writes. The order in which companions are stored matters, as the first case with
// favourites shows.
TEST_F(UpgradeOptionMonsterDataTest, ProtectedCompanionsAreTakenFirstAndNeverConsumed) {
    const struct {
        const char* what;
        std::function<void()> own;
        std::vector<std::string> sets;
    } cases[] = {
        {"no duplicates", [] { Own("a", 1); }, {}},
        {"two favourites, three free, two each: the later favourite first, then the free one is left alone",
         [] {
             // At step 0 a rarity 1 target takes two duplicates. The later favourite b takes c and
             // d, which leaves e as the only free one; that is one too few for a, so there is no
             // second set.
             Own("a", 1, 0, true);
             Own("b", 1, 0, true);
             Own("c", 1);
             Own("d", 1);
             Own("e", 1);
         },
         {"b: c d"}},
        {"a companion in a party is preferred to a favourite",
         [] {
             // Rarity 2 needs one duplicate. Only f is neither a favourite nor in a party, so a
             // single set is possible and p gets it ahead of a.
             Own("a", 2, 0, true);
             Own("p", 2);
             Store<UserPartyUnitModel>(R"({"UserId": "me", "UserPartyUnitId": "u", "LeftUserOptionMonsterId": "p"})");
             Own("f", 2);
         },
         {"p: f"}},
        {"a favourite in a party counts as in the party",
         [] {
             // Both p and a are favourites, so the party slot decides. It is the right slot here
             // and the left one in the case before, so either counts.
             Own("p", 2, 0, true);
             Store<UserPartyUnitModel>(R"({"UserId": "me", "UserPartyUnitId": "u", "RightUserOptionMonsterId": "p"})");
             Own("a", 2, 0, true);
             Own("f", 2);
         },
         {"p: f"}},
        {"a target short of duplicates leaves them to the next kind",
         [] {
             // Two of monster 1 are one short of a target with two duplicates, so they form
             // nothing. Two of monster 2 are just enough for a target with one.
             Own("a", 1);
             Own("b", 1);
             Own("x", 2);
             Own("y", 2);
         },
         {"x: y"}},
        {"duplicates must share the step; the highest step has no set",
         [] {
             // The three at step 1 give a target and its two duplicates. The pair at step 3 has
             // reached MaxLimitBreakStep and gives nothing.
             Own("a", 1, 1);
             Own("b", 1, 1);
             Own("c", 1, 1);
             Own("d", 1, 3);
             Own("e", 1, 3);
         },
         {"a: b c"}},
        {"a cost of none still needs one free companion left",
         [] {
             // CostNum is 0 at step 2, so the set names a alone and b is not consumed.
             Own("a", 1, 2);
             Own("b", 1, 2);
         },
         {"a:"}},
    };
    for (const auto& c : cases) {
        // One fixture serves the whole loop, so the companions and party units of the case before
        // must go, or they would join the next one's sets. The rules and master records from SetUp
        // stay.
        Database::I().UserOptionMonsters().Delete([](const auto&) { return true; });
        Database::I().UserPartyUnits().Delete([](const auto&) { return true; });
        c.own();
        // The null argument is the upgrade info that the skill lines come from; sets are found
        // without it.
        const auto container = Make<UpgradeOptionMonsterDataContainer>(nullptr);
        EXPECT_EQ(Describe(container->CreateLimitBreakableOptionMonsterSetList()), c.sets) << c.what;
    }
}

TEST_F(UpgradeOptionMonsterDataTest, AMissingCostRowGivesNoSetAndNoPrice) {
    // Two companions would cover a count of one, but rarity 2 has no row for step 1. The
    // controller can still be made and gives a price of 0, so that price alone does not mean a
    // free limit break is on offer.
    Own("a", 2, 1);
    Own("b", 2, 1);
    const auto container = Make<UpgradeOptionMonsterDataContainer>(nullptr);
    EXPECT_TRUE(container->CreateLimitBreakableOptionMonsterSetList().empty());
    const auto controller = container->CreateOptionMonsterUpgradeController(container->UserOptionMonster().front());
    EXPECT_EQ(controller->RequireNextLimitBreakCost(), 0);
}

TEST_F(UpgradeOptionMonsterDataTest, EntriesGoByMonsterThenStep) {
    // Stored against the expected order, so insertion order cannot pass. Monster 1 comes first
    // with step 0 (z) and then step 2 (y), and monster 2 (x) follows although it is at step 0.
    Own("x", 2, 0);
    Own("y", 1, 2);
    Own("z", 1, 0);
    const auto container = Make<UpgradeOptionMonsterDataContainer>(nullptr);
    std::vector<std::string> order;
    for (const auto& entry : container->UserOptionMonster())
        order.push_back(entry->Model()->UserOptionMonsterId);
    EXPECT_EQ(order, (std::vector<std::string>{"z", "y", "x"}));
    // Entry 1 is y at step 2. Its price is in the row of the step it is at, not of step 3 which it
    // goes to.
    const auto controller = container->CreateOptionMonsterUpgradeController(container->UserOptionMonster()[1]);
    EXPECT_EQ(controller->CurrentLimitBreakStep(), 2);
    EXPECT_EQ(controller->NextLimitBreakStep(), 3);
    EXPECT_EQ(controller->RequireNextLimitBreakCost(), 3000);
}

TEST_F(UpgradeOptionMonsterDataTest, SkillLinesCarryTheRunningValuesAndListOneEffectPerStep) {
    Own("a", 1);
    // Skill 7 appears twice, and the second block is ignored: its charge row for step 1 has no
    // line in the expected result. Within step 2 the row of category 8 adds no line after that of
    // category 4, so four rows give three lines.
    const auto info = Record<MenuUpgradeInfoResponse>(R"({"OptionMonsterSkillUpgrades": [
        {"OptionMonsterSkillId": 7, "Details": [
            {"LimitBreakStep": 1, "Category": 10, "Value": 1},
            {"LimitBreakStep": 2, "Category": 4, "Value": 5},
            {"LimitBreakStep": 2, "Category": 8, "Value": 5},
            {"LimitBreakStep": 2, "Category": 9, "Value": 1},
            {"LimitBreakStep": 2, "Category": 10, "Value": 1},
            {"LimitBreakStep": 3, "Category": 10, "Value": 1}]},
        {"OptionMonsterSkillId": 7, "Details": [{"LimitBreakStep": 1, "Category": 9, "Value": 9}]}]})");
    const auto container = Make<UpgradeOptionMonsterDataContainer>(info);
    const auto& entry = container->UserOptionMonster().front();
    // Each line holds a category, the value before the step and the value after it. The cooldown
    // runs on from step to step, 10 to 9, 9 to 8 and 8 to 7, while charge goes from its base of 2
    // to 3 and attack power starts at 0.
    const struct {
        int32_t step;
        std::vector<std::tuple<OptionMonsterSkillUpgradeCategory, int32_t, int32_t>> lines;
    } cases[] = {
        {1, {{OptionMonsterSkillUpgradeCategory::CoolTime, 10, 9}}},
        {2,
         {{OptionMonsterSkillUpgradeCategory::AttackPower, 0, 5},
          {OptionMonsterSkillUpgradeCategory::Charge, 2, 3},
          {OptionMonsterSkillUpgradeCategory::CoolTime, 9, 8}}},
        {3, {{OptionMonsterSkillUpgradeCategory::CoolTime, 8, 7}}},
    };
    for (const auto& c : cases) {
        const OptionMonsterSkillItems* lines = entry->GetUpgradeDetailFromStep(c.step);
        // The detail is a pointer, so the test must stop here when it is null, before the loop
        // reads through it.
        ASSERT_TRUE(lines) << c.step;
        std::vector<std::tuple<OptionMonsterSkillUpgradeCategory, int32_t, int32_t>> got;
        for (const auto& line : *lines)
            got.emplace_back(line->Category, line->CurrentValue, line->NextValue());
        EXPECT_EQ(got, c.lines) << "step " << c.step;
    }
    EXPECT_EQ(entry->GetUpgradeDetailFromStep(1)->front()->SkillName, "Thorn");
    // A line with a number is a short "skill up"; one that changes the effect has none.
    const OptionMonsterSkillItems& second = *entry->GetUpgradeDetailFromStep(2);
    EXPECT_EQ(second.at(0)->ShortSkillDescription, std::nullopt);
    EXPECT_EQ(second.at(1)->ShortSkillDescription, std::optional<std::string>("Skill up"));
    EXPECT_EQ(UpgradeOptionMonsterDetail::GetCategoryDescription(OptionMonsterSkillUpgradeCategory::CoolTime),
              "Cooldown");
    // The entry is at step 0, so its next parameters are those of step 1. The three skill items
    // match the three steps with lines, not the five lines in total.
    const auto controller = container->CreateOptionMonsterUpgradeController(entry);
    EXPECT_EQ(controller->GetSkillItems().size(), 3u);
    EXPECT_EQ(controller->GetNextLimitBreakParam(), entry->GetUpgradeDetailFromStep(1));
}

// The returned records are copies, as a response brings them: the entries' own records take their values, and the
// entries are rebuilt without the consumed ones.
TEST_F(UpgradeOptionMonsterDataTest, ALimitBreakAnswerUpdatesTheEntriesInPlaceAndDropsTheConsumed) {
    Own("a", 1);
    Own("b", 1);
    Own("c", 1);
    const auto container = Make<UpgradeOptionMonsterDataContainer>(nullptr);
    ASSERT_EQ(container->UserOptionMonster().size(), 3u);
    // Held across the update, so the checks can tell a merge into this record from its replacement
    // by the returned one.
    const Ptr<UserOptionMonsterModel> kept = container->UserOptionMonster().front()->Model();
    const std::string keptId(kept->UserOptionMonsterId);
    const auto target = Record<UserOptionMonsterModel>(Format(
        R"({{"UserId": "me", "UserOptionMonsterId": "{0}", "OptionMonsterId": 1, "LimitBreakStep": 1}})", keptId));
    std::vector<Ptr<UserOptionMonsterModel>> consumed;
    // The two entries other than the kept one are returned as consumed, which leaves one of three.
    for (const auto& entry : container->UserOptionMonster())
        if (entry->Model() != kept)
            consumed.push_back(Record<UserOptionMonsterModel>(
                Format(R"({{"UserId": "me", "UserOptionMonsterId": "{0}", "OptionMonsterId": 1, "Status": 1}})",
                       std::string(entry->Model()->UserOptionMonsterId))));
    container->UpdateOptionMonsterData(target, consumed);
    EXPECT_EQ(kept->LimitBreakStep, 1) << "merged into the record that the entry holds";
    ASSERT_EQ(container->UserOptionMonster().size(), 1u) << "the consumed ones are gone";
    EXPECT_EQ(container->UserOptionMonster().front()->Model(), kept);
    EXPECT_FALSE(container->ItemUpdater()->CheckUpgradeAndResetFlagOptionMonster()) << "the flag was read and reset";
}

TEST_F(UpgradeOptionMonsterDataTest, TheCalculatorKeepsTheRulesConstantsAndFindsTheFirstOfAType) {
    // Replaces the rules from SetUp. Two rows share type 1, with 4 and 5, and come after a row of
    // type 2, so neither the first row of all nor the last of its type would give the expected 4.
    Database::I().SetOptionMonsterUpgradeData(Record<OptionMonsterUpgradeDataModel>(R"({
        "MaxLimitBreakStep": 4, "SameElementalTypeBonus": 1.5, "MonsterStatusConstants": [
            {"Type": 2, "BaseStatsCoefficient": 3}, {"Type": 1, "BaseStatsCoefficient": 4},
            {"Type": 1, "BaseStatsCoefficient": 5}]})"));
    const UpgradeMonsterDataCalculator calculator;
    EXPECT_EQ(calculator.GetMaxLimitBreakStep(), 4);
    EXPECT_FLOAT_EQ(calculator.SameElementalTypeBonus(), 1.5f);
    const auto elemental = calculator.GetStatusConstantModel(MonsterStatusConstantType::ElementalPoint);
    ASSERT_TRUE(elemental);
    EXPECT_FLOAT_EQ(elemental->BaseStatsCoefficient, 4) << "the first row of the type";
    // A type without a row gives null and no default, so a caller has to check before reading a
    // coefficient.
    EXPECT_FALSE(calculator.GetStatusConstantModel(MonsterStatusConstantType::HitPoint));
    EXPECT_EQ(calculator.GetSkillLimnitLevel(), 0);
}

} // namespace
} // namespace Velk
