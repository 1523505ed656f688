/*
 * Checks how experience totals become gauge positions and how two sliders animate between them. A
 * position is one float: the whole part is the level, the fraction the share of that level's
 * experience. The view model reads a held total and a pending amount from shared models, and an
 * update of the pending amount recomputes the dynamic target. Binders pass current, maximum and
 * target values to the controllers, which move their sliders over the following frames and report
 * back through commands. The view tests therefore change a value first, run frames, and then read
 * the controllers.
 */
#include "outgame/upgrade/gauge/UpgradeLevelGauge.h"

#include "engine/ui/widgets/Slider.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/engine/ExpectedErrors.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using namespace Testing;

using Level = UpgradeLevelGaugeViewModel::LevelDataContainer;
using ClampLinear = UpgradeLevelGaugeAnimationController::ClampLinearParameter;

// Each entry is the experience one level takes, not a running total: 10 for level 1, 20 more for
// level 2, 30 more for level 3. Levels thus start at 0, 10, 30 and 60, and three entries make four
// levels. Changing an entry shifts the expected numbers of the tests below.
const std::vector<int32_t> TABLE{10, 20, 30};

TEST(UpgradeLevelGauge, ATotalReachesTheLevelOfItsTableSegment) {
    UpgradeLevelGaugeViewModel gauge;
    gauge.Setup(Make<SimpleModel<int32_t>>(0), Make<SimpleModel<int32_t>>(0), TABLE);
    struct Case {
        int32_t total;
        Level level;
        float value;
    };
    // A total of 15 spends 10 on level 1 and leaves 5 of the 20 for level 2, so the value is 2 + 5
    // / 20 = 2.25. At exactly 10 the level already changes, with nothing carried over. At 60 level
    // 4 reuses the last entry as 30 of 30, which makes 4 + 1 = 5.
    const Case cases[] = {
        {0, {1, 0, 10}, 1.0f},
        {9, {1, 9, 10}, 1.9f},
        {10, {2, 0, 20}, 2.0f},
        {15, {2, 5, 20}, 2.25f},
        {59, {3, 29, 30}, 3.0f + 29.0f / 30},
        // Past the table: the last segment, full.
        {60, {4, 30, 30}, 5.0f},
        {1000, {4, 30, 30}, 5.0f},
    };
    for (const Case& test : cases) {
        const Level level = gauge.GetLevelAndRequireExp(test.total);
        EXPECT_EQ(level.Level, test.level.Level) << test.total;
        EXPECT_EQ(level.CurrentLevelExp, test.level.CurrentLevelExp) << test.total;
        EXPECT_EQ(level.RequireExp, test.level.RequireExp) << test.total;
        EXPECT_FLOAT_EQ(level.GaugeValue(), test.value) << test.total;
    }
    EXPECT_EQ(gauge.CurrentMaxLevel(), 4);
}

TEST(UpgradeLevelGauge, AnEmptyTableIsLevelOneOfOneAndFull) {
    ExpectWarning("no experience table");
    UpgradeLevelGaugeViewModel gauge;
    // Without a table the 50 held and 10 pending have no level to fill, so level and maximum both
    // stay 1 and nothing counts as a level-up.
    gauge.Setup(Make<SimpleModel<int32_t>>(50), Make<SimpleModel<int32_t>>(10), {});
    EXPECT_EQ(gauge.CurrentMaxLevel(), 1);
    EXPECT_EQ(gauge.CurrentLevel(), 1);
    EXPECT_TRUE(gauge.IsValueMax());
    EXPECT_FALSE(gauge.IsLevelUp());
    EXPECT_FLOAT_EQ(gauge.GaugeValue(), 1.0f) << "full, held at the highest level";
    EXPECT_FLOAT_EQ(gauge.DynamicTargetGaugeValue(), 1.0f);
}

// The pending amount previews the level it reaches; the held total moves the gauges only with the next preview.
TEST(UpgradeLevelGauge, APendingAmountPreviewsTheLevelItReaches) {
    const auto total = Make<SimpleModel<int32_t>>(15);
    const auto pending = Make<SimpleModel<int32_t>>(0);
    UpgradeLevelGaugeViewModel gauge;
    gauge.Setup(total, pending, TABLE);
    EXPECT_FALSE(gauge.IsLevelUp()) << "nothing pending";
    EXPECT_FLOAT_EQ(gauge.GaugeValue(), 2.25f);
    EXPECT_FLOAT_EQ(gauge.DynamicGaugeValue(), 2.25f);
    EXPECT_FLOAT_EQ(gauge.DynamicTargetGaugeValue(), 2.25f);
    EXPECT_EQ(gauge.CurrentLevel(), 2);
    // This is the experience still missing, unlike RequireExp above, which is the whole size of
    // the level: 20 - 5 = 15.
    EXPECT_EQ(gauge.CurrentRequireExp(), 15);

    struct Case {
        int32_t pending;
        int32_t level, requireExp;
        float target;
        bool levelUp, max;
    };
    // The total is 15 plus the pending amount: 19 is 9 of 20 into level 2 and lacks 11, 35 is 5 of
    // 30 into level 3 and lacks 25, 60 reaches level 4. There the target is 4.0, not the 5.0 that
    // GetLevelAndRequireExp gives for 60.
    const Case cases[] = {
        {4, 2, 11, 2.45f, false, false},
        {20, 3, 25, 3.0f + 5.0f / 30, true, false},
        {45, 4, 0, 4.0f, true, true},
        // Far past the top: held at the highest level.
        {1000, 4, 0, 4.0f, true, true},
    };
    for (const Case& test : cases) {
        // One view model serves all cases, so an update has to replace the previous preview: after
        // 4, a pending 20 means 15 + 20, not 15 + 24.
        pending->Update(test.pending);
        EXPECT_EQ(gauge.CurrentLevel(), test.level) << test.pending;
        EXPECT_EQ(gauge.CurrentRequireExp(), test.requireExp) << test.pending;
        EXPECT_FLOAT_EQ(gauge.DynamicTargetGaugeValue(), test.target) << test.pending;
        EXPECT_EQ(gauge.IsLevelUp(), test.levelUp) << test.pending;
        EXPECT_EQ(gauge.IsValueMax(), test.max) << test.pending;
        EXPECT_FLOAT_EQ(gauge.GaugeValue(), 2.25f) << "the base gauge stays";
    }

    total->Update(60);
    EXPECT_FLOAT_EQ(gauge.GaugeValue(), 2.25f) << "a new total waits for the next preview";
    // Going from 1000 back to 0 is the update that makes the gauge read the total again. 60 + 0 is
    // the top, so the base value goes from 2.25 straight to 4.0.
    pending->Update(0);
    EXPECT_FLOAT_EQ(gauge.GaugeValue(), 4.0f);
    EXPECT_TRUE(gauge.IsValueMax());
}

TEST(UpgradeLevelGauge, ALimitRiseShowsBothGaugesFull) {
    UpgradeLevelGaugeViewModel gauge;
    // 15 + 30 = 45 lies in level 3, so this Setup leaves a level-up behind, which the second Setup
    // has to clear.
    gauge.Setup(Make<SimpleModel<int32_t>>(15), Make<SimpleModel<int32_t>>(30), TABLE);
    ASSERT_TRUE(gauge.IsLevelUp());
    // The level stays 20 while its maximum goes from 20 to 30, which is a limit rise and no
    // level-up.
    gauge.Setup(20, 20, 20, 30);
    EXPECT_EQ(gauge.CurrentLevel(), 20);
    EXPECT_EQ(gauge.CurrentMaxLevel(), 20);
    EXPECT_EQ(gauge.NextLevel(), 20);
    EXPECT_EQ(gauge.NextMaxLevel(), 30);
    EXPECT_TRUE(gauge.IsLevelLimitUp());
    EXPECT_FALSE(gauge.IsLevelUp());
    EXPECT_EQ(gauge.CurrentRequireExp(), 0);
    for (const float value : {gauge.GaugeValue(), gauge.TargetGaugeValue(), gauge.GaugeMaxValue(),
                              gauge.DynamicGaugeValue(), gauge.DynamicTargetGaugeValue(), gauge.DynamicGaugeMaxValue()})
        EXPECT_FLOAT_EQ(value, 20.0f);
}

TEST(UpgradeLevelGaugeMoves, ClampLinearTimesAMoveByItsLength) {
    struct Case {
        float from, to, seconds;
        int direction;
    };
    // The defaults: under 0.666 levels in 0.333 s, over 2 levels in 1 s, between at 2 levels a second.
    const Case cases[] = {
        {1, 1.1f, 0.333f, 1}, {1, 1.5f, 0.333f, 1}, {1, 2, 0.5f, 1}, {1, 2.5f, 0.75f, 1}, {1, 6, 1, 1}, {6, 1, 1, -1},
    };
    for (const Case& test : cases) {
        ClampLinear parameter;
        parameter.Setup(test.from, test.to);
        EXPECT_EQ(parameter.Direction, test.direction) << test.from << " to " << test.to;
        // The duration is distance over speed: 1 to 2.5 is 1.5 levels at 2 a second, or 0.75 s,
        // while 1 to 6 would take 2.5 s and is held to 1 s by a speed of 5. The absolute values
        // let the downward case share the formula.
        EXPECT_NEAR(std::abs(test.to - test.from) / std::abs(parameter.Speed), test.seconds, 1e-4)
            << test.from << " to " << test.to;
    }
    ClampLinear instant;
    // The zero maximum wins over the 0.333 s minimum, which would give a speed of about 9. Three
    // levels in 0 s make the float division infinite.
    instant.m_MaxAnimationDuration = 0;
    instant.Setup(0, 3);
    EXPECT_TRUE(std::isinf(instant.Speed)) << "no most duration: there at the next frame";
}

/// The two gauges of a level-up as a layout draws them: the dynamic one, which previews, behind or before the base one.
struct UpgradeLevelGaugeView : testing::Test {
    UpgradeLevelGaugeView() {
        // Both controllers get their current, maximum and target values from binders, but the
        // commands differ: the dynamic gauge reports its moving value back to the view model, and
        // the base gauge reports its arrival. The child names are the ones looked up below.
        const Handle<SceneObject> widget = ShowWidget(R"("RectTransform": {"size": [400, 40]},
            "/Dynamic": {"Slider": {}, "UpgradeLevelGaugeAnimationController": {"gauge": "#.", "animationStyle": 1},
                "UpgradeLevelGaugeCurrentValueBinder": {"path": "DynamicGaugeValue"},
                "UpgradeLevelGaugeMaxValueBinder": {"path": "DynamicGaugeMaxValue"},
                "UpgradeLevelGaugeTargetValueBinder": {"path": "DynamicTargetGaugeValue"},
                "UpdateFloatValueeEventCommand": {"path": "UpdateDynamicGaugeValue"}},
            "/Base": {"Slider": {}, "UpgradeLevelGaugeAnimationController": {"gauge": "#.", "animationStyle": 1},
                "UpgradeLevelGaugeCurrentValueBinder": {"path": "GaugeValue"},
                "UpgradeLevelGaugeMaxValueBinder": {"path": "GaugeMaxValue"},
                "UpgradeLevelGaugeTargetValueBinder": {"path": "TargetGaugeValue"},
                "AsyncCompleteEventCommand": {"path": "OnCompleteGaugeAnim"}})");
        // The context is in place before Setup supplies the values, and the frame run at the end
        // gives the binders time to pass them on.
        widget->GetComponentInParent<ContextBinder>()->SetContext(gauge);
        const auto controller = [&](const char* name) {
            return widget->GetTransform()
                ->Find(name)
                ->GetSceneObject()
                ->GetComponent<UpgradeLevelGaugeAnimationController>();
        };
        dynamic = controller("Dynamic");
        base = controller("Base");
        gauge->Setup(total, pending, TABLE);
        RunFrames(1);
    }

    // Reads what the slider draws, from 0 to 1, as opposed to CurrentValue, which includes the
    // level.
    float Fill(const Handle<UpgradeLevelGaugeAnimationController>& controller) const {
        return controller->m_Gauge->GetValue();
    }

    // These initialisers run before the constructor body, which binds the view model and passes
    // the amounts to its Setup. The two handles stay unset until the body looks them up.
    Ptr<UpgradeLevelGaugeViewModel> gauge = Make<UpgradeLevelGaugeViewModel>();
    Ptr<SimpleModel<int32_t>> total = Make<SimpleModel<int32_t>>(15);
    Ptr<SimpleModel<int32_t>> pending = Make<SimpleModel<int32_t>>(0);
    Handle<UpgradeLevelGaugeAnimationController> dynamic;
    Handle<UpgradeLevelGaugeAnimationController> base;
};

TEST_F(UpgradeLevelGaugeView, TheSliderShowsTheFractionBelowTheTopAndTheWholeAtIt) {
    EXPECT_FLOAT_EQ(base->CurrentValue(), 2.25f);
    EXPECT_FLOAT_EQ(Fill(base), 0.25f) << "a quarter into level 2";
    base->SetCurrentValue(4);
    EXPECT_FLOAT_EQ(Fill(base), 1.0f) << "the highest level fills it";
    // A new maximum alone redraws the slider, without another SetCurrentValue.
    base->SetMaxValue(std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(Fill(base), 0.0f) << "without its top, 4 is the start of a level";
}

// The preview animates the dynamic gauge, the base gauge in front until the dynamic one passes into level 3; the
// commit animates the base gauge, and its arrival ends the commit once.
TEST_F(UpgradeLevelGaugeView, APreviewRunsAheadAndTheCommitFollowsIt) {
    pending->Update(20);
    ASSERT_FLOAT_EQ(gauge->DynamicTargetGaugeValue(), 3.0f + 5.0f / 30);
    EXPECT_TRUE(dynamic->IsRunning());
    std::vector<std::pair<float, bool>> front;
    for (int frame = 0; frame < 18; ++frame) {
        RunFrames(1);
        // Value and flag are read after the same frame, so each pair describes one state.
        front.emplace_back(dynamic->CurrentValue(), gauge->IsFrontGauge());
    }
    EXPECT_TRUE(dynamic->IsRunning()) << "0.92 levels take 0.46 s";
    for (const auto& [value, baseInFront] : front)
        EXPECT_EQ(baseInFront, value < 3) << "the base gauge is in front below level 3, at " << value;
    RunSeconds(0.3);
    EXPECT_FALSE(dynamic->IsRunning());
    EXPECT_FLOAT_EQ(dynamic->CurrentValue(), 3.0f + 5.0f / 30);

    int completed = 0;
    // The commit moves the base gauge to the previewed target although the held total is still 15.
    gauge->ApplyGaugeUpdate([&] { ++completed; });
    EXPECT_FALSE(gauge->IsFrontDynamicGauge());
    EXPECT_FLOAT_EQ(base->CurrentValue(), 2.25f) << "the base gauge starts from the old value";
    EXPECT_FLOAT_EQ(base->TargetValue(), 3.0f + 5.0f / 30);
    EXPECT_FLOAT_EQ(dynamic->CurrentValue(), 0);
    RunSeconds(0.3);
    // The base gauge covers the same 0.92 levels in about 0.46 s, so it is under way after 0.3 s
    // and done after 0.6 s.
    EXPECT_EQ(completed, 0);
    RunSeconds(0.3);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(gauge->IsFrontDynamicGauge());
    EXPECT_TRUE(gauge->IsFrontGauge());

    // This second move, from about 3.17 down to 2.5, arrives too, but must not run the action of
    // the finished commit again.
    base->Set(2.5f);
    ASSERT_TRUE(RunUntil([&] { return !base->IsRunning(); }));
    EXPECT_FLOAT_EQ(base->CurrentValue(), 2.5f) << "down, and no further than the target";
    EXPECT_EQ(completed, 1) << "the commit's action ran once";
}

TEST_F(UpgradeLevelGaugeView, SmoothDampSettlesOnTheTarget) {
    base->m_AnimationStyle = UpgradeLevelGaugeAnimationStyle::SmoothDamp;
    std::vector<float> shown;
    base->OnUpdateValue.Add([&](float value) { shown.push_back(value); });
    base->Set(3.5f);
    ASSERT_TRUE(RunUntil([&] { return !base->IsRunning(); }, 5));
    EXPECT_FLOAT_EQ(base->CurrentValue(), 3.5f);
    // A single jump to the target would also count as sorted, so several reported values are
    // required to show a gradual move.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "no overshoot";
    EXPECT_FLOAT_EQ(Fill(base), 0.5f);

    shown.clear();
    base->Set(3.5f);
    RunFrames(2);
    EXPECT_FALSE(base->IsRunning()) << "already there";
    EXPECT_TRUE(shown.empty());
}

} // namespace
} // namespace Velk
