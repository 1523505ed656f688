#include "outgame/upgrade/UpgradeCharacterFilickSkillStepDialogScene.h"

#include "data/boot/DataSets.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/units/status/EstimationValue.h"
#include "outgame/upgrade/CharacterUpgradeController.h"
#include "outgame/upgrade/UpgradeCharacterStatusViews.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A character of rarity 3 at level 20 whose flick skill starts at level 1 and rises at levels 10, 20 and 30.
struct FlickSkillStepsTest : testing::Test {
    FlickSkillStepsTest() {
        StartScreens();
        Database::I().UpdateUpgradeData(Store<BootMasterDataSetModel>(R"({
            "CharacterUpgradeData": {"CharacterRarityDependences": [
                {"Rarity": 3, "LevelLimit": 40, "PlayerSkillLevelUpLevels": [10, 20, 30]}]}})"));
        Store<PlayerSkillModel>(R"({"PlayerSkillId": 51000011, "Name": "Rising Cut", "CommandType": 2})");
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 7, "CharacterId": 7, "Rarity": 3,
            "PlayerSkillId": 51000011, "DefaultPlayerSkillLevel": 1})");
        character = Store<UserCharacterModel>(R"({"UserId": "me", "UserCharacterId": "c1", "PlayableCharacterId": 7,
            "Level": 20, "PlayerSkillLevel": 3})");
    }

    OffScreen screen;
    Ptr<UserCharacterModel> character;
};

// Each step names the character level that unlocks it and the skill level it gives; the two reached are marked, and
// only the last is the highest.
TEST_F(FlickSkillStepsTest, TheDialogListsEveryStepWithTheLevelThatUnlocksIt) {
    const auto below = TopScreen();
    const auto dialog = PushScreen<UpgradeCharacterFilickSkillStepDialogScene>(Value(character));
    SettleScreens();
    ASSERT_TRUE(dialog && dialog->ViewModel());
    const auto& steps = dialog->ViewModel()->Steps();
    ASSERT_EQ(steps.Count(), 3);
    const std::tuple<int32_t, int32_t, bool, bool> expected[] = {
        {10, 2, false, true}, {20, 3, false, true}, {30, 4, true, false}};
    for (int32_t i = 0; i < steps.Count(); ++i) {
        const auto& [require, level, isMax, isUpgraded] = expected[i];
        EXPECT_EQ(steps[i]->RequireCharaLevel(), require) << i;
        EXPECT_EQ(steps[i]->StepLevel(), level) << i;
        EXPECT_EQ(steps[i]->IsMaxStep(), isMax) << i;
        EXPECT_EQ(steps[i]->IsUpgraded(), isUpgraded) << i;
        EXPECT_FALSE(steps[i]->IsNextStep()) << i;
    }
    ASSERT_TRUE(dialog->ViewModel()->FlickSkill());
    EXPECT_EQ(dialog->ViewModel()->FlickSkill()->Level(), 3);
    EXPECT_TRUE(FindUIText("Rising Cut"));
    EXPECT_TRUE(FindUI("DialogBase_W920_H626_UpgradeLvFrick(Clone)")) << "in its own layout";
    screen.Screenshot("upgrade-flick-skill-steps");
    Tap(FindUI("Buttons/Close"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
}

// The frame beside the status counts a step for each level the chosen character level unlocks above the skill's own.
TEST_F(FlickSkillStepsTest, TheFrameRaisesTheSkillByTheStepsTheChosenLevelUnlocks) {
    struct Case {
        int32_t skillLevel, toLevel, next;
    };
    const Case cases[] = {
        {2, 25, 3},
        {2, 9, 2},
        {2, 20, 3},
        {2, 30, 4},
        {1, 9, 1},
        {1, 10, 2},
        {1, 99, 4},
        // A skill at its highest never rises; steps already reached do not count twice.
        {4, 99, 4},
        {3, 20, 3},
    };
    for (const Case& test : cases) {
        character->PlayerSkillLevel = test.skillLevel;
        UpgradeFlickSkillFrameViewModel frame;
        frame.Setup(character);
        EXPECT_EQ(frame.MaxLevel(), 4) << "the first level and three steps";
        frame.SetToCharacterLevel(test.toLevel);
        EXPECT_EQ(frame.CurrentLevel(), test.skillLevel);
        EXPECT_EQ(frame.NextLevel(), test.next) << test.skillLevel << " at " << test.toLevel;
        EXPECT_EQ(frame.IsLevelUp(), test.next != test.skillLevel) << test.skillLevel << " at " << test.toLevel;
    }
}

// The status frame follows the character's values; a character without an element shows an empty element pair.
TEST_F(FlickSkillStepsTest, TheStatusFrameShowsNoElementPairWithoutAnElement) {
    const UpgradeCharacterStatus status(character);
    UpgradeCharacterStatusViewModel frame;
    frame.Setup(status);
    ASSERT_TRUE(frame.Elemental() && frame.Hp());
    EXPECT_TRUE(frame.Elemental()->IsEmpty()) << "rarity 3 of no element";
    EXPECT_FALSE(frame.Hp()->IsEmpty());
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 7, "CharacterId": 7, "Rarity": 3, "ElementalType": 1,
        "PlayerSkillId": 51000011, "DefaultPlayerSkillLevel": 1})");
    const UpgradeCharacterStatus fiery(character);
    frame.Setup(fiery);
    EXPECT_FALSE(frame.Elemental()->IsEmpty()) << "one of fire shows it";
}

// A rarity without steps lists none.
TEST_F(FlickSkillStepsTest, ARarityWithoutStepsListsNone) {
    Store<PlayableCharacterModel>(
        R"({"PlayableCharacterId": 8, "CharacterId": 8, "Rarity": 1, "PlayerSkillId": 51000011})");
    const auto viewModel = Make<CharacterFlickSkillUpgradeStepViewModel>();
    viewModel->Setup(Store<UserCharacterModel>(R"({"UserId": "me", "UserCharacterId": "c2", "PlayableCharacterId": 8,
        "Level": 5, "PlayerSkillLevel": 1})"));
    EXPECT_EQ(viewModel->Steps().Count(), 0);
    EXPECT_TRUE(viewModel->FlickSkill());
}

} // namespace
} // namespace Velk
