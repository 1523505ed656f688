/*
 * Runs the queue of breeding tutorial dialogs through its outcomes: a dialog already seen, one
 * that is read through, and an abort. The save data decides whether an item opens its dialog, and
 * the item's callback notes its key once it is done. Execute takes one item at a time and ends the
 * tutorial when it finds the queue empty, so the caller has to execute again after the last item.
 */
#include "outgame/breeding/BreedingTutorialController.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct BreedingTutorialControllerTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        StartAssets();
    }

    // The callback holds the fixture's pointer and a copy of the key, so an item must not outlive
    // the test.
    BreedingTutorialController::TutorialQueueItem Item(SaveData::Key key, std::string name) {
        return {key, std::move(name), [this, key] { completed.push_back(key); }};
    }

    std::vector<SaveData::Key> completed;
};

TEST_F(BreedingTutorialControllerTest, ASeenDialogCompletesAtOnceAndAnEmptyQueueEndsTheTutorial) {
    const auto tutorial = Make<BreedingTutorialController>();
    tutorial->Execute();
    EXPECT_FALSE(tutorial->IsTutorial()) << "nothing was queued";

    // A value saved under the item's key is what marks its dialog as seen.
    SaveData::SetInt(SaveData::Key::TutorialPairing, {}, 1);
    SaveData::Save();
    tutorial->Enqueue(Item(SaveData::Key::TutorialPairing, BreedingTutorialController::BREEDING_INHERITSKILL_SELECT));
    tutorial->Execute();
    SettleScreens();
    EXPECT_EQ(completed, std::vector{SaveData::Key::TutorialPairing});
    EXPECT_FALSE(TopScreen().As<InGameTutorialDialogScene>()) << "no dialog for a seen one";
    EXPECT_TRUE(tutorial->IsTutorial()) << "until the caller executes again";
    tutorial->Execute();
    EXPECT_FALSE(tutorial->IsTutorial());
}

TEST_F(BreedingTutorialControllerTest, AnUnseenDialogOpensAndAnAbortDropsTheRest) {
    // Without a saved value the dialog counts as unseen and opens, whatever the save data held
    // before.
    SaveData::DeleteKey(SaveData::Key::TutorialPairing);
    const auto tutorial = Make<BreedingTutorialController>();
    tutorial->Enqueue(Item(SaveData::Key::TutorialPairing, BreedingTutorialController::BREEDING_INHERITSKILL_SELECT));
    // This item waits behind the open dialog. Were it still queued after the abort, the second
    // Execute would take it and the tutorial would go on.
    tutorial->Enqueue(Item(SaveData::Key::TutorialOpenRuin, BreedingTutorialController::BREEDING_INHERITSKILL_SELECT));
    tutorial->Execute();
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<InGameTutorialDialogScene>());
    EXPECT_TRUE(completed.empty()) << "not before the dialog is read";
    tutorial->AbortTutorial();
    EXPECT_FALSE(tutorial->IsTutorial());
    tutorial->Execute();
    EXPECT_FALSE(tutorial->IsTutorial()) << "the second item was dropped";
    EXPECT_TRUE(completed.empty());
}

TEST_F(BreedingTutorialControllerTest, ReadingTheDialogThroughMarksItSeenAndCompletesTheItem) {
    SaveData::DeleteKey(SaveData::Key::TutorialPairing);
    const auto tutorial = Make<BreedingTutorialController>();
    tutorial->Enqueue(Item(SaveData::Key::TutorialPairing, BreedingTutorialController::BREEDING_LOCK_PASSIVESKILL));
    tutorial->Execute();
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<InGameTutorialDialogScene>());
    // One tap on Submit gets through this dialog. That both runs the item's callback and saves its
    // key, so the dialog counts as seen from then on.
    Tap(FindUI("Submit"));
    SettleScreens();
    EXPECT_EQ(completed, std::vector{SaveData::Key::TutorialPairing});
    EXPECT_TRUE(SaveData::ContainsDataKey(SaveData::Key::TutorialPairing));
}

} // namespace
} // namespace Velk
