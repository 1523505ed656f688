/*
 * Opens the free-walk continue question over a common scene and drives it with taps, checking
 * which screen is on top after each one. Every test starts with the question already showing,
 * because the set-up pushes and settles it, and callbacks leave one letter each in a shared
 * journal. One test goes out to the return-home confirmation and back before continuing; the other
 * puts a retire confirmation on top of the question and cancels it.
 */
#include "ingame/popups/FreeWalkContinueScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "app/root/GameCommonScene.h"
#include "ingame/popups/QuestRetire.h"
#include "ingame/popups/QuestRetireScenes.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// The question over an empty common scene; the journal notes "c" for each continue.
struct FreeWalkContinueSceneTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        PushScreen<GameCommonScene>();
        const auto param = Make<FreeWalkContinueScene::Parameter>();
        param->OnContinue = {journal, [this] { journal->text += "c"; }};
        AppGameSceneManager::I()->Push<FreeWalkContinueScene>(Value(param));
        SettleScreens();
    }

    static bool Asking() { return TopScreen().Is<CommonDialogScene>() && FindUIText("Return to the starting point?"); }

    struct Journal final : Object {
        std::string text;
    };
    Ptr<Journal> journal = Make<Journal>();
};

TEST_F(FreeWalkContinueSceneTest, ACancelledReturnHomeAsksAgainAndContinuingRunsOnceTheScreenIsGone) {
    ASSERT_TRUE(Asking());
    EXPECT_EQ(TextOfUI("Buttons/Submit"), "Continue");
    EXPECT_EQ(TextOfUI("Buttons/Cancel"), "Return");
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<QuestReturnHomeConfirmScene>());
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    ASSERT_TRUE(Asking()) << "the question comes back";
    EXPECT_EQ(journal->text, "");

    Tap(FindUI("Buttons/Submit"));
    SettleScreens();
    // Two more frames give the continue callback time to run once the screens have settled.
    // Exactly "c", not "cc", shows that it ran a single time.
    RunFrames(2);
    EXPECT_EQ(journal->text, "c");
    EXPECT_TRUE(TopScreen().Is<GameCommonScene>());
}

// The retire confirmation's Cancel button shares the return-home one's layout kit: it closes and retires nothing.
TEST_F(FreeWalkContinueSceneTest, TheRetireConfirmationsCancelClosesItAndRetiresNothing) {
    const auto confirm = Make<QuestRetireConfirmScene::Parameter>();
    confirm->Retire = Make<QuestRetire>();
    // A retire would write "r" here, so the empty journal at the end rules out both a retire and a
    // continue.
    confirm->Retire->onRetire.Add(journal, [this] { journal->text += "r"; });
    PushScreen<QuestRetireConfirmScene>(confirm);
    ASSERT_TRUE(TopScreen().Is<QuestRetireConfirmScene>());
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    EXPECT_TRUE(Asking());
    EXPECT_EQ(journal->text, "");
}

} // namespace
} // namespace Velk
