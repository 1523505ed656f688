#include "outgame/home/loginbonus/LoginBonusScene.h"

#include "app/input/InputManager.h"
#include "app/input/pad/UIPadInput.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "outgame/home/loginbonus/LoginBonusViewModel.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include "support/game/GamepadCursor.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// The layout's stamp and card-turn sounds.
constexpr int32_t STAMP_SE = 1000012;
constexpr int32_t NEXT_SE = 1010011;

/// A new player, signed in, whose first login bonus stamps day 1.
struct LoginBonusSceneTest : testing::Test {
    LoginBonusSceneTest() {
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
    }

    Handle<LoginBonusScene> Open() {
        const auto param = Make<LoginBonusSceneParam>();
        param->OnComplete = [this] { ++completions; };
        AppGameSceneManager::I()->Push<LoginBonusScene>(Value(param));
        (void)RunUntil([] { return static_cast<bool>(TopScreen().As<LoginBonusScene>()); });
        return TopScreen().As<LoginBonusScene>();
    }

    /// Whether today's stamp has begun to play.
    static bool IsStamping(const LoginBonusScene& popup) {
        const Ptr<LoginBonusViewModel> card = popup.ViewModel();
        const Ptr<LoginBonusDayRewardViewModel> today = card ? card->DayReward(card->TodayIndex()) : nullptr;
        return today && today->GetAnimation() == LoginBonusDayRewardViewModel::GET_ANIMATION;
    }

    TestServer server;
    SoundStage sounds;
    int completions = 0;
};

// The stamp plays once both of the layout's sounds have loaded and the pop-up has appeared; the pop-up holds each of
// the two sounds once while it is open and lets them go once it has gone, then tells its opener.
TEST_F(LoginBonusSceneTest, TheStampWaitsForBothSoundsWhichThePopupHoldsUntilItHasGone) {
    const auto stamp = sounds.AddEffect(STAMP_SE, 0.5f);
    const auto next = sounds.AddEffect(NEXT_SE, 0.5f);
    const Handle<LoginBonusScene> popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(RunUntilInRealTime([&] { return IsStamping(*popup); }));
    EXPECT_EQ(stamp->RefCount(), 1) << "each sound is held once";
    EXPECT_EQ(next->RefCount(), 1);
    EXPECT_EQ(popup->ViewModel()->TodayIndex(), 0);

    popup->ViewModel()->DayReward(0)->OnCompleteGetAnimation();
    ASSERT_TRUE(RunUntil([&] { return popup->ViewModel()->IsOk(); }));
    EXPECT_TRUE(popup->ViewModel()->DayReward(1)->IsNextReward());
    popup->ViewModel()->OnClickOkEvent();
    SettleScreens();
    EXPECT_FALSE(popup);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stamp->RefCount(), 0) << "and let go";
    EXPECT_EQ(next->RefCount(), 0);
}

// A stamped day's count stays readable under the stamp, and the stamp's glow goes with it when the card turns over:
// the new card's days show fresh.
TEST_F(LoginBonusSceneTest, TheStampLeavesTheCountClearAndItsGlowGoesWhenTheCardTurns) {
    OffScreen screen;
    sounds.AddEffect(STAMP_SE, 0.5f);
    sounds.AddEffect(NEXT_SE, 0.5f);
    const Handle<LoginBonusScene> popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(RunUntilInRealTime([&] { return IsStamping(*popup); }));
    // The stamp's own clip lands it, lights its glow and ends it.
    ASSERT_TRUE(RunUntil([&] { return popup->ViewModel()->IsOk(); }));
    RunFrames(2);
    const auto stamp = FindUI("Body/Stamp");
    const auto counts = FindAllUI("Body/Thumbnail/Count");
    ASSERT_TRUE(stamp);
    ASSERT_FALSE(counts.empty());
    EXPECT_GE(ScreenPointOf(stamp, {0.5f, 0}).y, ScreenPointOf(counts.front(), {0.5f, 1}).y)
        << "the stamp stands above the reward's count";
    EXPECT_TRUE(FindUI("Body/Glow")) << "the stamped day glows";
    screen.Screenshot("login-bonus-stamped");

    popup->ViewModel()->OnNextReward();
    RunFrames(2);
    EXPECT_FALSE(FindUI("Body/Stamp"));
    EXPECT_FALSE(FindUI("Body/Glow")) << "the turned card shows no stamp's glow";
    EXPECT_TRUE(popup->ViewModel()->DayReward(0)->IsNextReward());
    screen.Screenshot("login-bonus-turned");
}

// A sound that cannot be loaded keeps nothing waiting: the stamp plays without it.
TEST_F(LoginBonusSceneTest, ASoundThatFailsToLoadHoldsNothingBack) {
    sounds.AddEffect(STAMP_SE, 0.5f);
    const Handle<LoginBonusScene> popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(RunUntilInRealTime([&] { return IsStamping(*popup); }));
}

// With a gamepad the cursor stays hidden while the card plays, and comes back over the card once OK is offered.
TEST_F(LoginBonusSceneTest, TheGamepadCursorIsHiddenWhileTheCardPlaysAndSetUpForItAfterwards) {
    SceneObject::Create("Input")->AddComponent<InputManager>();
    RunFrames();
    const Pad pad;
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    sounds.AddEffect(STAMP_SE, 0.5f);
    sounds.AddEffect(NEXT_SE, 0.5f);
    const Handle<LoginBonusScene> popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(RunUntilInRealTime([&] { return IsStamping(*popup); }));
    RunFrames(2);
    EXPECT_FALSE(cursor->IsVisible()) << "the stamp plays without the cursor";

    cursor->Release();
    popup->ViewModel()->DayReward(0)->OnCompleteGetAnimation();
    ASSERT_TRUE(RunUntil([&] { return popup->ViewModel()->IsOk(); }));
    RunFrames(2);
    EXPECT_TRUE(cursor->IsVisible()) << "set up again for the card once OK is offered";
    EXPECT_FALSE(GuideTexts(cursor).empty()) << "with the card's guide";
}

} // namespace
} // namespace Velk
