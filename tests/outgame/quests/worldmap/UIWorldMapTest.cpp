/*
 * Checks the world map's scroll limits, its moves and focuses, and the pulse of its focus icon.
 * The arithmetic is tested through static functions, without a page. The movement tests share a
 * fixture that shows a 3000 by 2000 content, run frames by hand and compare the content's position
 * with the limit worked out for that page's canvas.
 */
#include "outgame/quests/worldmap/UIWorldMap.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(UIWorldMapScrollerTest, TheContentMovesWithinItsEdgesOnEachAxis) {
    struct Case {
        Vector2 content, scale, canvas, limit;
    };
    // Each limit is half the difference between scaled content and canvas, taken per axis: (3000 *
    // 0.5 - 1280) / 2 = 110. For the small map (1000 - 1280) / 2 = -140 counts as 140.
    const Case cases[] = {
        {{3000, 2000}, {1, 1}, {1280, 720}, {860, 640}},
        {{3000, 2000}, {0.5f, 0.5f}, {1280, 720}, {110, 140}},
        {{3000, 2000}, {2, 1}, {1920, 1080}, {2040, 460}},
        // A map smaller than the view still keeps to the gap between them.
        {{1000, 600}, {1, 1}, {1280, 720}, {140, 60}},
    };
    for (const Case& each : cases) {
        const Vector2 limit = UIWorldMapScroller::Limit(each.content, each.scale, each.canvas);
        EXPECT_FLOAT_EQ(limit.x, each.limit.x) << each.content.x << " x " << each.scale.x << " in " << each.canvas.x;
        EXPECT_FLOAT_EQ(limit.y, each.limit.y) << each.content.y << " x " << each.scale.y << " in " << each.canvas.y;
    }
}

TEST(UIWorldMapFocusIconTest, ThePulseSwingsByTenAroundItsSizeAndItsClockStaysWithinATurn) {
    // The size is the base plus 10 times the sine of the clock, so the clock is an angle in
    // radians.
    EXPECT_FLOAT_EQ(UIWorldMapFocusIcon::PulseSize(50, 0), 50);
    EXPECT_FLOAT_EQ(UIWorldMapFocusIcon::PulseSize(50, std::numbers::pi_v<float> / 2), 60);
    EXPECT_FLOAT_EQ(UIWorldMapFocusIcon::PulseSize(50, 3 * std::numbers::pi_v<float> / 2), 40);
    EXPECT_FLOAT_EQ(UIWorldMapFocusIcon::Advance(0, 0.1f), 0.5f) << "five turns of the clock a second";
    float clock = 0;
    // Ten seconds at 5 a second would bring a clock that never wrapped to 50, so the loop passes 2
    // pi several times.
    for (int frame = 0; frame < 600; ++frame) {
        clock = UIWorldMapFocusIcon::Advance(clock, 1.0f / 60);
        ASSERT_LE(clock, 2 * std::numbers::pi_v<float>);
        ASSERT_GE(clock, 0);
    }
}

struct ScrollerPage : testing::Test {
    ScrollerPage() {
        const auto page =
            ShowPage(R"("/Content": {"RectTransform": {"size": [3000, 2000]}, "UIWorldMapScroller": {}})");
        scroller = page->Find("Content")->GetComponent<UIWorldMapScroller>();
        RunFrames(1);
        // The limit comes from the canvas the page really has, so the tests hold at any screen
        // size.
        const Vector2 canvas = page->GetComponent<RectTransform>()->Size();
        limit = UIWorldMapScroller::Limit({3000, 2000}, {1, 1}, canvas);
    }

    Vector2 At() const {
        const Vector3& at = scroller->Content()->LocalPosition();
        return {at.x, at.y};
    }

    Handle<UIWorldMapScroller> scroller;
    Vector2 limit;
};

TEST_F(ScrollerPage, ADragOrAStickMoveStopsAtTheEdge) {
    scroller->Move({100, -50});
    EXPECT_FLOAT_EQ(At().x, 100);
    EXPECT_FLOAT_EQ(At().y, -50);
    scroller->Move({100000, -100000});
    EXPECT_FLOAT_EQ(At().x, limit.x);
    EXPECT_FLOAT_EQ(At().y, -limit.y);
    // Focus takes a place on the map and moves the content the opposite way: x = -100000 asks for
    // +100000, which stops at limit.x. The last argument true places it at once.
    scroller->Focus({-100000, 0}, {}, true);
    EXPECT_FLOAT_EQ(At().x, limit.x) << "a focus past the edge stops there too";
}

TEST_F(ScrollerPage, AnAnimatedFocusLandsOnTheTwentyFirstFrameAndReportsOnce) {
    int reports = 0;
    scroller->Focus({200, 100}, [&] { ++reports; }, false);
    RunFrames(20);
    EXPECT_EQ(reports, 0);
    EXPECT_GT(At().x, -200) << "still on its way";
    EXPECT_LT(At().x, -190) << "most of the way after twenty frames";
    RunFrames(1);
    EXPECT_EQ(reports, 1);
    EXPECT_FLOAT_EQ(At().x, -200) << "the place comes to the middle";
    EXPECT_FLOAT_EQ(At().y, -100);
    RunFrames(5);
    EXPECT_EQ(reports, 1);
}

TEST_F(ScrollerPage, AFocusOnThePlaceInTheMiddleWaitsASecond) {
    // The content already stands at the target, so the next focus has no distance to cover, yet
    // its report still has to wait.
    scroller->Focus({300, 0}, {}, true);
    int reports = 0;
    scroller->Focus({300, 0}, [&] { ++reports; }, false);
    RunSeconds(0.9);
    EXPECT_EQ(reports, 0);
    RunSeconds(0.2);
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace Velk
