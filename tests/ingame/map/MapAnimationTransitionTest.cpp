/*
 * Checks the timing that a map transition screen reports through a shared info object, and how
 * that object filters its fade-out time. The fixture hands its info to the screen as a parameter,
 * so a test can watch the same object the screen updates and ask it to close.
 */
#include "app/systemui/SystemUI.h"
#include "ingame/map/MapAnimationTransitionInfo.h"
#include "ingame/map/MapAnimationTransitionScene.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(MapAnimationTransitionInfo, KeepsOnlyAFadeOutTimeAboveZero) {
    const struct {
        float time;
        float kept;
    } CASES[] = {{0, 0.5f}, {-1, 0.5f}, {0.8f, 0.8f}};
    // Zero and negative times leave the default of 0.5 in place; 0.8 replaces it.
    for (const auto& test : CASES) {
        MapAnimationTransitionInfo info;
        info.SetFadeOutOverrideTime(test.time);
        EXPECT_EQ(info.FadeOutOverrideTime(), test.kept) << test.time;
    }
}

struct MapAnimationTransition : ScreenTest {
    Handle<MapAnimationTransitionScene> Open() {
        const auto parameter = Make<MapAnimationTransitionScene::Parameter>();
        parameter->info = info;
        return PushScreen<MapAnimationTransitionScene>(parameter);
    }

    // The layout is looked up afresh on each call, so the same helper shows that it is open at
    // first and gone after closing.
    Handle<UIMapAnimationTransition> Layout() const {
        return UIManager::I()->GetSystemUI()->Find<UIMapAnimationTransition>();
    }

    Ptr<MapAnimationTransitionInfo> info = Make<MapAnimationTransitionInfo>();
};

TEST_F(MapAnimationTransition, ItsLoopTellsWhenTheMapMayChangeAndWhenItHasShownLongEnough) {
    const Handle<MapAnimationTransitionScene> screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Layout());
    EXPECT_FALSE(screen->HideUIOnPause());
    // The map may change first, and the picture may go 0.4 s later.
    ASSERT_TRUE(RunUntil([&] { return info->CanChangeMap(); }, 2));
    EXPECT_FALSE(info->CanFinishShowing());
    // The limit of 0.45 s allows 0.05 s beyond the expected 0.4 s, and the check before it rules
    // out both flags turning true together.
    EXPECT_TRUE(RunUntil([&] { return info->CanFinishShowing(); }, 0.45));
    EXPECT_EQ(Layout()->onExceedChangeMapTime.Count(), 0u) << "each handler runs once";
    EXPECT_EQ(info->FadeOutOverrideTime(), 0.5f) << "the layout asks for no fade-out time of its own";

    info->CloseTransitionUI();
    // Closing is only requested through the info, so the screens need time to settle before the
    // top screen and layout are looked at.
    SettleScreens();
    RunFrames(30);
    EXPECT_NE(TopScreen(), screen);
    EXPECT_FALSE(Layout()) << "the layout closes with the screen";
}

} // namespace
} // namespace Velk
