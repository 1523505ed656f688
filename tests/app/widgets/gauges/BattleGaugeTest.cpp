/*
 * Moves gauges with SetValue, lets simulated time pass, and reads back what the gauge's image
 * shows. SetValue takes the target rate, the length of the slide in seconds, an optional delay
 * before it starts and an optional callback. The fixture's page holds one gauge that changes its
 * image's fill amount and one that changes its width; tests that need other settings show a page
 * of their own. A length of 0 applies the rate at once, so those checks need no frames in between.
 */
#include "app/widgets/gauges/UIGauge.h"
#include "app/widgets/gauges/UIGaugeEdges.h"
#include "engine/core/Clock.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A fill gauge and a size gauge, both sliding.
struct BattleGauge : testing::Test {
    BattleGauge() {
        // The reference "#." points each gauge at the Image on its own object.
        const Handle<SceneObject> page = ShowPage(R"(
            "/Fill": {"RectTransform": {"size": [200, 20]}, "Image": {"type": "Filled"},
                      "UIGauge": {"gaugeImage": "#.", "animationType": "Decrease"}},
            "/Size": {"RectTransform": {"size": [200, 20]}, "Image": {"type": "Simple"},
                      "UIGauge": {"gaugeImage": "#.", "animationType": "Decrease", "maxSize": 200}})");
        fill = page->Find("Fill")->GetComponent<UIGauge>();
        size = page->Find("Size")->GetComponent<UIGauge>();
    }

    float Fill() const { return fill->GaugeImage()->FillAmount(); }
    float Width() const { return size->GaugeImage()->GetRectTransform()->SizeDelta().x; }

    Handle<UIGauge> fill;
    Handle<UIGauge> size;
};

TEST_F(BattleGauge, AnImmediateChangeCallsBackOnlyInFillModeAndOnlySizeModePassesTheFullBar) {
    int calls = 0;
    fill->SetValue(0.4f, 0, [&] { ++calls; });
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(calls, 1);
    // In size mode the width is the rate times maxSize: 0.4 * 200 = 80.
    size->SetValue(0.4f, 0, [&] { ++calls; });
    EXPECT_FLOAT_EQ(Width(), 80);
    EXPECT_EQ(calls, 1) << "a size gauge's immediate set does not call back";

    // A rate above 1 stops at a full image in fill mode, while the width grows on past maxSize:
    // 1.5 * 200 = 300.
    fill->SetValue(1.5f, 0);
    EXPECT_FLOAT_EQ(Fill(), 1);
    size->SetValue(1.5f, 0);
    EXPECT_FLOAT_EQ(Width(), 300);
}

TEST_F(BattleGauge, TheClampsMapTheRate) {
    const Handle<SceneObject> page = ShowPage(
        R"("/G": {"Image": {"type": "Filled"}, "UIGauge": {"gaugeImage": "#.", "fillClampMinValue": 0.2, "fillClampMaxValue": 0.8}})");
    const Handle<UIGauge> gauge = page->Find("G")->GetComponent<UIGauge>();
    // The rate runs between the two clamps: 0.2 + 0.5 * (0.8 - 0.2) = 0.5. The middle maps to
    // itself, so it is the rate 0 below that shows the mapping, by giving 0.2.
    gauge->SetValue(0.5f, 0);
    EXPECT_FLOAT_EQ(gauge->GaugeImage()->FillAmount(), 0.5f);
    gauge->SetValue(0, 0);
    EXPECT_FLOAT_EQ(gauge->GaugeImage()->FillAmount(), 0.2f);
    // True although the image shows 0.2, so the limit is not compared directly with the drawn
    // amount.
    EXPECT_TRUE(gauge->IsFillAmountLessThan(0.1f));
}

// The changes are made at about 0, 0.5 and 1 second, each with a delay of 1.5. The first comes due
// at 1.5 and slides straight to 0.4, the rate of the last, ending at about 1.8.
TEST_F(BattleGauge, ABurstOfReservedLossesMakesOneSlideToTheLatestRate) {
    fill->SetValue(1, 0);
    int completions = 0;
    const double start = Clock::Time();
    fill->SetValue(0.8f, 0.3f, 1.5f, [&] { ++completions; });
    RunSeconds(0.5);
    fill->SetValue(0.6f, 0.3f, 1.5f, [&] { ++completions; });
    RunSeconds(0.5);
    fill->SetValue(0.4f, 0.3f, 1.5f, [&] { ++completions; });
    // Measured from the first change, so that whatever the two waits before really took cannot
    // carry this check past 1.5 seconds.
    ASSERT_TRUE(RunUntil([&] { return Clock::Time() - start >= 1.45; }));
    EXPECT_FLOAT_EQ(Fill(), 1) << "nothing moves before the first change comes due";
    RunSeconds(0.15);
    EXPECT_LT(Fill(), 1);
    EXPECT_GT(Fill(), 0.4f);
    EXPECT_EQ(completions, 2) << "the slide completes the burst's other pending changes";
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(completions, 3);
    // Runs past 2 and 2.5 seconds, when the second and third changes would have come due by
    // themselves, to show that neither slides nor calls back again.
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Fill(), 0.4f) << "and stays there";
    EXPECT_EQ(completions, 3);
}

// The hit points' gauge of a fight in which ten enemies strike: bursts of reserved changes, each longer than the last
// up to a score, take no new room once the gauge has seen its first.
TEST_F(BattleGauge, BurstsOfReservedChangesAllocateNothingOnceTheFirstHasPassed) {
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted only under the address sanitizer";
    const auto burst = [&](UIGauge& gauge, int changes) {
        for (int change = 0; change < changes; ++change) {
            // Each change lowers the rate by 0.01, so a burst of 20 ends at 1 - 0.19 = 0.81, the
            // fill expected at the end.
            gauge.SetValue(1 - 0.01f * static_cast<float>(change), 0.1f, 0.5f);
            RunFrames(1);
        }
        // Longer than the 0.5 second delay and the 0.1 second slide together, so one burst is over
        // before the next begins.
        RunSeconds(1);
    };
    // The other gauge's long burst leaves the tweens that a burst takes in their pool.
    burst(*size, 20);
    burst(*fill, 1);
    burst(*fill, 1);
    const std::size_t before = AllocationCount();
    for (const int changes : {2, 5, 10, 20})
        burst(*fill, changes);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_FLOAT_EQ(Fill(), 0.81f);
}

TEST_F(BattleGauge, CompletingWithoutCallbacksEndsEverythingQuietly) {
    fill->SetValue(1, 0);
    int completions = 0;
    fill->SetValue(0.5f, 0.3f, [&] { ++completions; });
    fill->SetValue(0.2f, 0.3f, 1.0f, [&] { ++completions; });
    // The slide under way jumps to its end at 0.5, and the reserved change to 0.2 is dropped. The
    // two seconds that follow outlast its delay and slide.
    fill->CompleteTween(false);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(BattleGauge, AFadeEndsClearAtTheNewValueAndNeverCallsBack) {
    const Handle<SceneObject> page =
        ShowPage(R"("/G": {"Image": {"type": "Filled"}, "UIGauge": {"gaugeImage": "#.", "animationType": "Fade"}})");
    const Handle<UIGauge> gauge = page->Find("G")->GetComponent<UIGauge>();
    bool called = false;
    gauge->SetValue(0.3f, 0.5f, [&] { called = true; });
    RunSeconds(1);
    EXPECT_FLOAT_EQ(gauge->GaugeImage()->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(gauge->GaugeImage()->GetColor().a, 0);
    EXPECT_FALSE(called);
}

TEST(BattleGaugeEdge, AHalfCircleEdgeStandsAtTheArcsEndsTurnedOutward) {
    const Handle<SceneObject> page = ShowPage(R"(
        "/G": {"RectTransform": {"size": [100, 60]}, "Image": {"type": "Filled"}, "UIGauge": {"gaugeImage": "#."},
               "/Marker": {"RectTransform": {"size": [4, 4]}}},
        "/Edge": {"UIFillGaugeEdgeRadial180": {"targetFillGauge": "#G", "edgeEffect": "#G/Marker", "offset": 5}})");
    const Handle<UIGauge> gauge = page->Find("G")->GetComponent<UIGauge>();
    gauge->GaugeImage()->SetFill(FillMethod::Radial180, FillOrigin::Bottom, false);
    const Handle<RectTransform> marker = page->Find("G/Marker")->GetComponent<RectTransform>();
    const Handle<UIFillGaugeEdgeRadial180> edge = page->Find("Edge")->GetComponent<UIFillGaugeEdgeRadial180>();
    // Setup comes before the first EdgeUpdate, which is called by hand after each change of the
    // gauge.
    edge->Setup();
    struct Case {
        float fill;
        Vector2 position;
        float angle;
    };
    // Counter-clockwise from the bottom: w 100, h 60, offset 5.
    const Case cases[] = {{0, {55, -30}, 270}, {1, {-55, -30}, 90}};
    for (const Case& test : cases) {
        gauge->SetValue(test.fill, 0);
        edge->EdgeUpdate();
        EXPECT_NEAR(marker->AnchoredPosition().x, test.position.x, 0.01f) << test.fill;
        EXPECT_NEAR(marker->AnchoredPosition().y, test.position.y, 0.01f) << test.fill;
        EXPECT_NEAR(marker->GetTransform()->Rotation().EulerAngles().z, test.angle, 0.01f) << test.fill;
    }
}

} // namespace
} // namespace Velk
