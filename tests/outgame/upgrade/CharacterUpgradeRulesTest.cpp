/*
 * Tests levelling a character, from the cost and status formulas up to the window and the list
 * that use them. UpgradeCharacterDataCalculator works out costs and values from the growth rules,
 * CharacterUpgradeController applies them to one character and the player's pool of experience,
 * and UpgradeCharaTopViewModel turns button presses into a chosen number of levels or an alert.
 * UpgradeCharacterDataContainer lists the player's characters and links them for the arrows. The
 * fixture clears the shared Database and signs in first; the tests set the pool before they build
 * a controller or a window.
 */
#include "data/account/UserAttributeModel.h"
#include "data/boot/DataSets.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "outgame/units/status/EstimationValue.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "outgame/upgrade/CharacterUpgradeController.h"
#include "outgame/upgrade/UpgradeCharaTopViewModel.h"
#include "outgame/upgrade/UpgradeCharacterDataCalculator.h"
#include "outgame/upgrade/UpgradeDataContainer.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

constexpr const char* USER = "upgrader";

// The doubled braces come out as single ones and {0} takes the rows. Braces inside the rows are an
// argument's text and need no doubling.
Ptr<CharacterUpgradeDataModel> Curve(const char* rows) {
    return Record<CharacterUpgradeDataModel>(Engine::Format(R"({{"CharacterRarityDependences": [{0}]}})", rows));
}

// Reaching level n costs n raised to the exponent, rounded up, plus the constant. For Star1 level
// 2 costs ceil(2.83) + 10 = 13 and level 3 costs ceil(5.20) + 10 = 16, so going from 1 to 3 costs
// 29. Level 1 is free, and a target at or below the start costs 0.
TEST(CharacterUpgradeRules, CostsArePaidLevelByLevelFromTheSecond) {
    const UpgradeCharacterDataCalculator calculator(
        Curve(R"({"Rarity": 1, "UpgradeCostExponent": 1.5, "UpgradeCostConstant": 10, "LevelLimit": 20},
                 {"Rarity": 2, "UpgradeCostExponent": 2, "UpgradeCostConstant": 5, "LevelLimit": 20})"),
        10);
    struct Case {
        Rarity rarity;
        int from, to, cost;
    };
    const Case cases[] = {
        {Rarity::Star1, 1, 2, 13},
        {Rarity::Star1, 2, 3, 16},
        {Rarity::Star1, 1, 3, 29},
        {Rarity::Star1, 3, 3, 0},
        {Rarity::Star1, 3, 1, 0},
        {Rarity::Star1, 0, 2, 13},
        // An exact power is not raised to the next integer.
        {Rarity::Star2, 3, 4, 16 + 5},
        {Rarity::Star2, 1, 3, 4 + 5 + 9 + 5},
        // A rarity without its row costs nothing and has no limit.
        {Rarity::Star4, 1, 5, 0},
    };
    for (const Case& test : cases)
        EXPECT_EQ(calculator.RequireExpCostUpto(test.rarity, test.from, test.to), test.cost)
            << static_cast<int>(test.rarity) << ": " << test.from << " to " << test.to;
    // The form without a start counts from level 1, while RequireExpCost prices the single step up
    // to the level.
    EXPECT_EQ(calculator.RequireExpCostUpto(Rarity::Star1, 3), 29);
    EXPECT_EQ(calculator.RequireExpCost(Rarity::Star1, 3), 16);
    EXPECT_EQ(calculator.GetLevelLimit(Rarity::Star4), 0);
    EXPECT_EQ(calculator.GetRarityDependence(Rarity::Star4), nullptr);

    // The reached level never passes the limit, and what it cannot buy is left over.
    const auto reached = calculator.GetToBeLevel(Rarity::Star1, 0, 30, 20);
    EXPECT_EQ(reached.Level, 3);
    EXPECT_EQ(reached.Residue, 1);
    const auto atLimit = calculator.GetToBeLevel(Rarity::Star1, 0, 500, 1);
    EXPECT_EQ(atLimit.Level, 1);
    EXPECT_EQ(atLimit.Residue, 500);
}

// From level 1 to the mid level 40 the value climbs from min to mid in 39 steps, and from there to
// the rarity's limit it runs from mid to max. Level 20 gives 100 + 400 / 39 * 19 = 294.87, cut to
// 294, and level 60 gives 500 + 500 / 40 * 20 = 750.
TEST(CharacterUpgradeRules, StatusRunsOnTwoLinesThroughTheMidLevel) {
    const UpgradeCharacterDataCalculator calculator(
        Curve(R"({"Rarity": 3, "LevelLimit": 80}, {"Rarity": 4, "LevelLimit": 40})"), 40);
    struct Case {
        Rarity rarity;
        int level, min, mid, max, value;
    };
    // For Star4 the limit equals the mid level, so the upper line has a length of 40 - 40 = 0. The
    // result has to stay at mid instead of being divided by that zero.
    const Case cases[] = {
        {Rarity::Star3, 1, 100, 500, 1000, 100},
        {Rarity::Star3, 20, 100, 500, 1000, 294},
        {Rarity::Star3, 40, 100, 500, 1000, 500},
        {Rarity::Star3, 60, 100, 500, 1000, 750},
        {Rarity::Star3, 80, 100, 500, 1000, 1000},
        // A limit at the mid level keeps the mid value from there on.
        {Rarity::Star4, 40, 100, 500, 1000, 500},
        {Rarity::Star4, 70, 100, 500, 1000, 500},
        // A falling line takes the floor toward minus infinity: 500 - 1 / 40 * 1 is 499.975.
        {Rarity::Star3, 41, 100, 500, 499, 499},
        // Without growth rules for the rarity there is no line above the mid level.
        {Rarity::Star5, 60, 100, 500, 1000, 500},
    };
    for (const Case& test : cases)
        EXPECT_EQ(calculator.LinearIncreaseParameter(test.level, test.rarity, test.min, test.mid, test.max), test.value)
            << static_cast<int>(test.rarity) << " at " << test.level;
}

// Each entry gives the rarity, the step reached and the slot raised next, where 0 stands for no
// slot. That 0 comes back once the steps are used up, at 3 for rarity 2, at 4 for rarity 3 and at
// 5 for rarity 4, and also for a negative step and for rarities 1 and 5.
TEST(CharacterUpgradeRules, TheNextLimitBreakStepNamesItsSkillSlot) {
    const std::tuple<int, int, int> cases[] = {
        {2, 0, 1}, {2, 1, 2}, {2, 2, 1}, {2, 3, 0}, {3, 3, 2}, {3, 4, 0},
        {4, 2, 3}, {4, 4, 2}, {4, 5, 0}, {1, 0, 0}, {5, 0, 0}, {3, -1, 0},
    };
    for (const auto& [rarity, step, slot] : cases)
        EXPECT_EQ(UpgradeCharacterDataCalculator::GetNextLevelupSkillSlot(rarity, step), slot)
            << rarity << " at step " << step;
}

/// One character of rarity 3 (level 2 costs 13, level 3 costs 16, level 4 costs 18) with a limit of 4, and a pool.
struct CharacterUpgradeTest : testing::Test {
    // Clear comes first since the Database outlives a test, and characters stored by an earlier
    // one could show up in the lists. With the mid level at 3 and the limit at 4, HP runs 100,
    // 150, 200, 400 over the four levels.
    CharacterUpgradeTest() {
        Database::I().Clear();
        SignIn(USER);
        Database::I().UpdateUpgradeData(Store<BootMasterDataSetModel>(R"({
            "CharacterUpgradeData": {"CharacterRarityDependences": [
                {"Rarity": 3, "UpgradeCostExponent": 1.5, "UpgradeCostConstant": 10, "LevelLimit": 4,
                 "PlayerSkillLevelUpLevels": [3, 4]}]},
            "PlayableCharacterData": {"MidLevel": 3}})"));
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 7, "CharacterId": 7, "Rarity": 3,
            "MinHp": 100, "MidHp": 200, "MaxHp": 400, "DefaultPlayerSkillLevel": 1})");
    }

    static void SetPool(int32_t pool) { UserManager::I()->My()->Attribute()->CharacterExp = pool; }

    // Stores the owned record under USER and wraps it as an upgrade target. Storing an id again
    // replaces the earlier record, which lets the loops reuse "hero" at different levels.
    static Ptr<UpgradeCharacterInfo> Character(const char* id, int level, int status = 1) {
        return Make<UpgradeCharacterInfo>(Store<UserCharacterModel>(Engine::Format(
            R"({{"UserId": "{0}", "UserCharacterId": "{1}", "PlayableCharacterId": 7, "Level": {2}, "Status": {3},
                "Hp": 100, "PlayerSkillLevel": 1}})",
            USER, id, level, status)));
    }

    /// The view model over the character, with what its alerts said.
    struct Screen {
        // The alerts are subscribed before Setup, so one raised during it would be recorded as
        // well. Both handlers capture this, so a Screen must stay where it was built and not be
        // copied or moved.
        explicit Screen(const Ptr<UpgradeCharacterInfo>& info) {
            viewModel->OnMaxLevelAlert.Add([this] { alerts.push_back("max"); });
            viewModel->OnNotEnoughCostAlert.Add([this](int32_t missing) { alerts.push_back(std::to_string(missing)); });
            viewModel->Setup(info);
        }
        Ptr<UpgradeCharaTopViewModel> viewModel = Make<UpgradeCharaTopViewModel>();
        // Each entry is "max" for the level limit or the number of points that were missing, in
        // the order the alerts came.
        std::vector<std::string> alerts;
    };
};

TEST_F(CharacterUpgradeTest, ThePoolBuysWholeLevelsUpToTheLimit) {
    struct Case {
        int pool, level, levels, nextCost;
    };
    // The next cost is the price of the one level after the stored one and does not depend on the
    // pool: 13 at level 1 with 0 or 1000 points, and 0 at the limit. All three levels cost 13 + 16
    // + 18 = 47, so 1000 points still buy just 3.
    const Case cases[] = {
        {0, 1, 0, 13},    {12, 1, 0, 13},  {13, 1, 1, 13}, {29, 1, 2, 13},
        {1000, 1, 3, 13}, {1000, 4, 0, 0}, {18, 3, 1, 18},
    };
    for (const Case& test : cases) {
        SetPool(test.pool);
        const auto controller = Make<CharacterUpgradeController>(Character("hero", test.level));
        EXPECT_EQ(controller->GetLevelUpgradableLevelCount(), test.levels) << test.pool << " at " << test.level;
        EXPECT_EQ(controller->RequireNextLevelCost(), test.nextCost) << test.pool << " at " << test.level;
    }
    SetPool(100);
    const auto controller = Make<CharacterUpgradeController>(Character("hero", 1));
    // Two levels cost 13 + 16 = 29, which leaves 71 of the 100. PrevValue is the amount now and
    // NextValue the amount after the chosen levels.
    controller->UpdateLevelCount(2);
    EXPECT_EQ(controller->RequireCost(), 29);
    EXPECT_EQ(controller->UserPossessionExp()->PrevValue(), 100);
    EXPECT_EQ(controller->UserPossessionExp()->NextValue(), 71);
    EXPECT_EQ(controller->CharacterStatus()->HP->PrevValue(), 100);
    EXPECT_EQ(controller->CharacterStatus()->HP->NextValue(), 200) << "level 3 is the mid level";
    EXPECT_EQ(controller->CharacterStatus()->MaxHP, 400);
    EXPECT_TRUE(controller->CanLevelUp());
    EXPECT_TRUE(controller->CanClickMinusButton());
}

TEST_F(CharacterUpgradeTest, PlusAndMaxStopAtTheLimitFirstAndThenAtThePool) {
    struct Case {
        const char* what;
        int pool, level;
        std::vector<const char*> presses;
        int count;
        std::vector<std::string> alerts;
    };
    // With 40 points max buys two levels for 29 and leaves 11, so the next plus, priced at 18,
    // reports 7 missing; max itself raises no alert in that row. At the limit the alert is "max"
    // although the pool is full, and a minus at zero changes nothing and stays silent.
    const Case cases[] = {
        {"a character at its limit", 1000, 4, {"plus", "max"}, 0, {"max", "max"}},
        {"an empty pool", 0, 1, {"plus"}, 0, {"13"}},
        {"a pool that buys two of three", 40, 1, {"max", "plus"}, 2, {"7"}},
        {"a pool for every level", 1000, 1, {"max", "plus"}, 3, {"max"}},
        {"minus at nothing", 40, 1, {"minus", "plus", "minus", "minus"}, 0, {}},
    };
    for (const Case& test : cases) {
        SetPool(test.pool);
        Screen screen(Character("hero", test.level));
        for (const std::string_view press : test.presses) {
            if (press == "plus")
                screen.viewModel->OnClickPlus();
            else if (press == "max")
                screen.viewModel->OnClickMax();
            else
                screen.viewModel->OnClickMinus();
        }
        EXPECT_EQ(screen.viewModel->LevelUpCount(), test.count) << test.what;
        EXPECT_EQ(screen.alerts, test.alerts) << test.what;
        EXPECT_EQ(screen.viewModel->NextLevel(), test.level + test.count) << test.what;
        // IsMaxLevel looks at the stored level, not the chosen one: in the fourth row three levels
        // lead up to 4, yet it stays false.
        EXPECT_EQ(screen.viewModel->IsMaxLevel(), test.level == 4) << test.what;
    }
}

TEST_F(CharacterUpgradeTest, TheWindowShowsCostPoolStatusAndTheFlickSkillOfTheChosenLevel) {
    SetPool(40);
    Screen screen(Character("hero", 1));
    const UpgradeCharaTopViewModel& window = *screen.viewModel;
    EXPECT_FALSE(window.CanLevelUp());
    EXPECT_FALSE(window.CanClickMinus());
    EXPECT_TRUE(window.CanClickPlus());
    screen.viewModel->OnClickPlus();
    screen.viewModel->OnClickPlus();
    EXPECT_EQ(window.RequireExp(), 29);
    EXPECT_EQ(window.PossessionExp(), 40);
    EXPECT_TRUE(window.HasEnoughCost());
    EXPECT_FALSE(window.CanClickPlus()) << "the pool buys no third level";
    EXPECT_EQ(window.Status()->Hp()->NextValue(), 200);
    EXPECT_TRUE(window.Status()->Hp()->IsChanged());
    // Back at a count of 0 the next HP equals the current one, so IsChanged has to return to
    // false.
    screen.viewModel->OnClickMinus();
    screen.viewModel->OnClickMinus();
    EXPECT_FALSE(window.Status()->Hp()->IsChanged());
}

// The status of the chosen level is the formula's at that level, not the stored one.
TEST_F(CharacterUpgradeTest, TheChosenLevelsStatusIsTheLinesAtThatLevel) {
    // Replaces the fixture's record of playable character 7, which sets no attack or magical
    // defence.
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 7, "CharacterId": 7, "Rarity": 3, "ElementalType": 2,
        "MinHp": 100, "MidHp": 200, "MaxHp": 400, "MinAttack": 10, "MidAttack": 30, "MaxAttack": 50,
        "MinMagicalDefense": 5, "MidMagicalDefense": 7, "MaxMagicalDefense": 9})");
    SetPool(1000);
    const auto controller = Make<CharacterUpgradeController>(Character("hero", 1));
    struct Case {
        int levels, level, hp, attack, magicalDefense;
    };
    // Level 2 lies halfway between level 1 and the mid level 3, hence 150, 20 and 6. Level 4 is
    // the limit and takes the max values: 400, 50 and 9.
    const Case cases[] = {{0, 1, 100, 10, 5}, {1, 2, 150, 20, 6}, {2, 3, 200, 30, 7}, {3, 4, 400, 50, 9}};
    for (const Case& test : cases) {
        controller->UpdateLevelCount(test.levels);
        const Ptr<UIGenericStatus> status = controller->GetCurrentStatus();
        ASSERT_TRUE(status) << test.level;
        EXPECT_EQ(status->Level(), test.level);
        EXPECT_EQ(status->Hp(), test.hp) << test.level << ", though 100 is stored";
        EXPECT_EQ(status->PhysicalAttack(), test.attack) << test.level;
        EXPECT_EQ(status->MagicalAttack(), test.attack) << test.level << ": a character's magic is its attack";
        EXPECT_EQ(status->MagicalDefense(), test.magicalDefense) << test.level;
        EXPECT_EQ(status->ElementType1(), ElementalType::Wind);
        EXPECT_EQ(status->Rarity(), Rarity::Star3);
    }
}

// A character as an upgrade target: no limit-break step of its own, a most of none; one in a party may not be chosen.
TEST_F(CharacterUpgradeTest, ACharacterIsATargetWithoutStepsThatAPartyKeeps) {
    LoadTexts();
    const Ptr<UpgradeCharacterInfo> free = Character("hero", 1);
    // Starting from -1 makes the write visible: the 0 afterwards proves that step was set, even by
    // the call that returns false.
    int32_t step = -1;
    EXPECT_FALSE(free->TryGetCurrentLimitBreakStep(step));
    EXPECT_EQ(step, 0);
    step = -1;
    EXPECT_TRUE(free->TryGetMaxLimitBreakStep(step));
    EXPECT_EQ(step, 0);
    const UpgradeCharacterDataContainer::UpgradeTargetCanSelectCondition freeCondition(*free);
    const AdditionalCanSelectCondition& condition = freeCondition;
    EXPECT_TRUE(condition.CanSelect());
    EXPECT_EQ(condition.DisplayOverlayText(), std::optional<std::string>(""));
    const Ptr<UpgradeCharacterInfo> assigned = Character("partner", 1);
    // Set by hand here; in the list the mark follows from the player's own party units.
    assigned->IsAssigned = true;
    const UpgradeCharacterDataContainer::UpgradeTargetCanSelectCondition assignedCondition(*assigned);
    EXPECT_FALSE(assignedCondition.CanSelect());
    EXPECT_EQ(assignedCondition.DisplayOverlayText(), std::optional<std::string>("In party"));
}

// The ids are named after their expected places: a has CharacterId 5 and is stored last, yet comes
// before b and c with 7. The record with Status 2 and the one of another user are left out.
TEST_F(CharacterUpgradeTest, TheListTakesPlayableCharactersByCharacterIdAndChainsThem) {
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 5, "CharacterId": 5, "Rarity": 3})");
    Store<UserCharacterModel>(Engine::Format(
        R"({{"UserId": "{0}", "UserCharacterId": "b", "PlayableCharacterId": 7, "Level": 1, "Status": 1}})", USER));
    Store<UserCharacterModel>(Engine::Format(
        R"({{"UserId": "{0}", "UserCharacterId": "gone", "PlayableCharacterId": 5, "Level": 1, "Status": 2}})", USER));
    Store<UserCharacterModel>(Engine::Format(
        R"({{"UserId": "{0}", "UserCharacterId": "c", "PlayableCharacterId": 7, "Level": 1, "Status": 1}})", USER));
    Store<UserCharacterModel>(
        R"({"UserId": "someone", "UserCharacterId": "theirs", "PlayableCharacterId": 5, "Level": 1, "Status": 1})");
    Store<UserCharacterModel>(Engine::Format(
        R"({{"UserId": "{0}", "UserCharacterId": "a", "PlayableCharacterId": 5, "Level": 1, "Status": 1}})", USER));
    const auto container = Make<UpgradeCharacterDataContainer>(nullptr);
    std::vector<std::string> ids;
    for (const Ptr<UpgradeCharacterInfo>& info : container->UserCharacter())
        ids.emplace_back(info->Model()->UserCharacterId);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c"}));
    const auto& list = container->UserCharacter();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0]->LinkPrev);
    EXPECT_EQ(list[0]->LinkNext.Pin(), list[1]);
    EXPECT_EQ(list[2]->LinkPrev.Pin(), list[1]);
    EXPECT_FALSE(list[2]->LinkNext);

    // The window's arrows walk the chain; the first has no way back.
    SetPool(0);
    Screen screen(list[0]);
    EXPECT_TRUE(screen.viewModel->IsIndexFirst());
    screen.viewModel->ClickLeftArrow();
    EXPECT_EQ(screen.viewModel->Model(), list[0]);
    screen.viewModel->ClickRightArrow();
    screen.viewModel->ClickRightArrow();
    EXPECT_EQ(screen.viewModel->Model(), list[2]);
    EXPECT_TRUE(screen.viewModel->IsIndexLast());
}

// The list marks a character that one of the player's own parties holds, and reads the parties again when it is
// rebuilt: another player's party marks nothing, and a character leaving the account leaves the list.
TEST_F(CharacterUpgradeTest, TheListMarksThePlayersPartyMembersAndFollowsARebuild) {
    LoadTexts();
    for (const char* id : {"a", "b", "c"})
        Store<UserCharacterModel>(Engine::Format(
            R"({{"UserId": "{0}", "UserCharacterId": "{1}", "PlayableCharacterId": 7, "Level": 1, "Status": 1}})", USER,
            id));
    Store<UserPartyUnitModel>(Engine::Format(
        R"({{"UserId": "{0}", "UserPartyUnitId": "u1", "UserPartyId": "p1", "No": 1, "UserCharacterId": "a"}})", USER));
    Store<UserPartyUnitModel>(
        R"({"UserId": "someone", "UserPartyUnitId": "u9", "UserPartyId": "p9", "No": 1, "UserCharacterId": "b"})");
    const auto container = Make<UpgradeCharacterDataContainer>(nullptr);
    // Reads the container anew at each call and adds a star to an id that cannot be chosen, so one
    // comparison covers members, order and marks.
    const auto marks = [&container] {
        std::vector<std::string> shown;
        for (const Ptr<UpgradeCharacterInfo>& info : container->UserCharacter()) {
            const UpgradeCharacterDataContainer::UpgradeTargetCanSelectCondition condition(*info);
            shown.push_back(std::string(info->Model()->UserCharacterId) + (condition.CanSelect() ? "" : "*"));
        }
        return shown;
    };
    EXPECT_EQ(marks(), (std::vector<std::string>{"a*", "b", "c"}));

    // Two changes are stored before the rebuild: c joins the player's party, and b is stored again
    // with Status 2, which takes it out of the account.
    Store<UserPartyUnitModel>(Engine::Format(
        R"({{"UserId": "{0}", "UserPartyUnitId": "u2", "UserPartyId": "p1", "No": 2, "UserCharacterId": "c"}})", USER));
    Store<UserCharacterModel>(Engine::Format(
        R"({{"UserId": "{0}", "UserCharacterId": "b", "PlayableCharacterId": 7, "Level": 1, "Status": 2}})", USER));
    EXPECT_EQ(marks(), (std::vector<std::string>{"a*", "b", "c"})) << "nothing changes until the list is rebuilt";
    container->UpdateContainer();
    EXPECT_EQ(marks(), (std::vector<std::string>{"a*", "c*"}));
    ASSERT_EQ(container->UserCharacter().size(), 2u);
    // The chain is built again with the list: a now leads straight to c, where b stood between
    // them before.
    EXPECT_EQ(container->UserCharacter()[0]->LinkNext.Pin(), container->UserCharacter()[1]);
    EXPECT_FALSE(container->UserCharacter()[1]->LinkNext);
}

} // namespace
} // namespace Velk
