/*
 * Checks the popup that presents a learned passive skill: the layout chosen for each slot rarity,
 * and what the popup shows and accepts from opening to closing. The fixture stores one skill
 * record, and the popup test pushes the scene over another screen with a slot that points to that
 * record.
 */
#include "outgame/units/training/SkillTrainingResultScene.h"

#include "data/skills/PassiveSkillRecords.h"
#include "outgame/units/training/SkillTrainingViewModels.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct SkillTrainingResultSceneTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        // Three details go in so that the popup test can see two of them dropped from the
        // ability's list.
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 5917, "Name": "Deep Focus", "Rarity": 5,
            "Details": [{"Type": 1, "Values": [30]}, {"Type": 1001, "Values": [20]}, {"Type": 1002, "Values": [3]}]})");
    }
};

TEST_F(SkillTrainingResultSceneTest, TheSlotsRarityRanksItsLayoutFromSToD) {
    // Star6 and Star0 lie outside the five ranked rarities and share the D layout, so a rarity
    // without a rank still gets a layout name.
    const struct {
        Rarity rarity;
        const char* layout;
    } cases[] = {
        {Rarity::Star5, "New/Farm/Teaching/UITeachingILearnedLabelS"},
        {Rarity::Star4, "New/Farm/Teaching/UITeachingILearnedLabelA"},
        {Rarity::Star3, "New/Farm/Teaching/UITeachingILearnedLabelB"},
        {Rarity::Star2, "New/Farm/Teaching/UITeachingILearnedLabelC"},
        {Rarity::Star1, "New/Farm/Teaching/UITeachingILearnedLabelD"},
        {Rarity::Star6, "New/Farm/Teaching/UITeachingILearnedLabelD"},
        {Rarity::Star0, "New/Farm/Teaching/UITeachingILearnedLabelD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkillTrainingResultScene::LayoutName(c.rarity), c.layout) << static_cast<int>(c.rarity);
}

TEST_F(SkillTrainingResultSceneTest, ThePopupShowsTheLearnedSkillAndClosesOnceOnATapAfterItOpened) {
    const auto slot = Record<PassiveSkillStatusModel>(R"({"Rarity": 5, "PassiveSkillId": 5917})");
    // Taken before the push, to prove at the end that closing uncovers this same screen.
    const Handle<AppGameScene> below = TopScreen();
    const auto popup = AppGameSceneManager::I()->Push<SkillTrainingResultScene>(Value(slot));
    EXPECT_FALSE(popup->CanEnd()) << "not while it opens";
    // No frame has run since the push, so this click lands during the opening. It must be dropped,
    // not remembered until the popup is ready.
    popup->ViewModel()->Click();
    SettleScreens();
    ASSERT_EQ(TopScreen(), popup) << "a tap while it opened did not close it";
    EXPECT_EQ(TextOfUI("Rank/Letter"), "S");
    EXPECT_TRUE(FindUIText("Deep Focus"));
    const auto ability = popup->ViewModel()->Ability();
    EXPECT_TRUE(ability->IsIconEffectPlaying()) << "the rarity effect plays once it has opened";
    EXPECT_EQ(ability->Details().Count(), 1) << "the duration and the count of uses are left out";

    // Fetched before the tap, because the second Click arrives when the popup may already be
    // closing. Two requests must close one screen and leave the one below in place.
    const Ptr<SkillTrainingResultViewModel> viewModel = popup->ViewModel();
    Tap(FindUI("TapAnywhere"));
    viewModel->Click();
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
    EXPECT_FALSE(ability->IsIconEffectPlaying());
}

} // namespace
} // namespace Velk
