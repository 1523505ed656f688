#include "app/scenes/AppGameSceneManager.h"
#include "outgame/quests/freewalk/QuestUnlockFreeWalkPlaceDirectionScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using FreeWalkPlaceDirection = ScreenTest;

// A place just opened is announced on its belt; Escape is refused until the belt asks for a tap, and then puts it
// away like the tap, after which the opener goes on once.
TEST_F(FreeWalkPlaceDirection, APlacesBeltTakesEscapeOnlyOnceItAsksForATap) {
    const OffScreen screen;
    int completed = 0;
    const auto param = Make<QuestUnlockFreeWalkPlaceDirectionScene::Parameter>();
    param->Name = "Windy Hills";
    param->OnComplete = [&] { ++completed; };
    const auto direction = AppGameSceneManager::I()->Push<QuestUnlockFreeWalkPlaceDirectionScene>(Value(param));
    ASSERT_TRUE(RunUntil([&] { return !AppGameSceneManager::I()->IsBusy(); }, 30));
    ASSERT_FALSE(direction->IsActiveTapScreen());
    PressKey(Key::Escape);
    RunFrames();
    EXPECT_TRUE(direction) << "the belt still plays";
    EXPECT_EQ(TopScreen(), direction);

    ASSERT_TRUE(RunUntil([&] { return direction->IsActiveTapScreen(); }, 30));
    EXPECT_TRUE(FindUIText("Windy Hills"));
    EXPECT_EQ(completed, 0);
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_FALSE(direction);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace Velk
