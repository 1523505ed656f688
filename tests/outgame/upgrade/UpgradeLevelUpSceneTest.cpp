#include "outgame/upgrade/UpgradeLevelUpScene.h"

#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The pop-up plays the direction over its target, says when the level-up text shows, refuses Escape meanwhile, and
// closes by itself when the direction ends, telling its caller once.
TEST(UpgradeLevelUpScene, PlaysTheDirectionOverItsTargetAndClosesByItself) {
    StartScreens();
    OffScreen screen;
    const auto below = TopScreen();
    int visible = 0;
    int completed = 0;
    const auto param = Make<UpgradeLevelUpScene::Parameter>();
    param->UpgradeType = UpgradeLevelUpScene::UpgradeType::Weapon;
    param->OnVisibleLevelUp = [&] { ++visible; };
    param->OnCompleteScene = [&] {
        EXPECT_EQ(visible, 1) << "the text showed before the end";
        ++completed;
    };
    const auto popup = PushScreen<UpgradeLevelUpScene>(Value(param));
    ASSERT_TRUE(RunUntil([&] { return visible == 1; }, 5));
    EXPECT_TRUE(FindUI("UILevelUp(Clone)/Text")) << "in its own layout";
    screen.Screenshot("upgrade-level-up");
    PressKey(Engine::Key::Escape);
    RunFrames(2);
    EXPECT_EQ(TopScreen(), popup) << "Escape waits for the direction";
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(RunUntil([&] { return TopScreen() == below; }, 10));
    SettleScreens();
    EXPECT_EQ(completed, 1);
}

// Pushed bare, as nothing but a journey does, it plays as a character's level-up and closes all the same.
TEST(UpgradeLevelUpScene, WithoutAParameterItStillPlaysAndCloses) {
    StartScreens();
    OffScreen screen;
    const auto below = TopScreen();
    PushScreen<UpgradeLevelUpScene>();
    EXPECT_TRUE(RunUntil([&] { return TopScreen() == below; }, 10));
}

} // namespace
} // namespace Velk
