/*
 * Drives the party edit widgets from outside: a page is built from a JSON snippet, the component
 * is fetched from it, and its calls are checked against what the text, the images or the event log
 * then show. Where time matters, as in the gauge and the gesture, RunFrames moves it forward, so
 * the frame counts are part of the expectation. The gesture tests share a fixture whose handlers
 * write their reports into one list, which makes the order of reports checkable too.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/party/UserPartyUnitInfoSet.h"
#include "outgame/party/edit/UIPartyEditGesture.h"
#include "outgame/party/edit/UIPartyUnitGauges.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(UIPartyCombatPowerTest, APartyWithinATenthOfTheRecommendedPowerIsEvenAndANegativeValueComparesAsEven) {
    // The even band leaves out both of its ends: a tenth of 1000 is 100, so 901 to 1099 is even
    // while 900 and 1100 already get an arrow. The two rows with -1 put the negative value on
    // either side in turn.
    const std::tuple<int32_t, int32_t, CombatArrowStatus> cases[] = {
        {900, 1000, CombatArrowStatus::Downwards}, {901, 1000, CombatArrowStatus::Medium},
        {1099, 1000, CombatArrowStatus::Medium},   {1100, 1000, CombatArrowStatus::Upwards},
        {500, -1, CombatArrowStatus::Medium},      {-1, 1000, CombatArrowStatus::Medium},
        {15, 10, CombatArrowStatus::Upwards},      {10, 10, CombatArrowStatus::Medium},
    };
    for (const auto& [party, recommended, status] : cases)
        EXPECT_EQ(UIPartyCombatPower::CheckSufficientCombatPower(party, recommended), status)
            << party << " against " << recommended;

    const Handle<SceneObject> page = ShowPage(
        R"("/Power": {"RectTransform": {}, "Text": {}}, "UIPartyCombatPower": {"m_CombatPowerText": "#Power"})");
    const Handle<UIPartyCombatPower> power = page->GetComponent<UIPartyCombatPower>();
    const Handle<Text> text = page->GetTransform()->Find("Power")->GetSceneObject()->GetComponent<Text>();
    power->Setup(PartyCombatPowerInfo{1234, 1000});
    EXPECT_EQ(text->GetText(), "1234");
    // This follows a real value on purpose: the old "1234" has to be cleared, not merely left
    // unwritten.
    power->Setup(PartyCombatPowerInfo::CreateEmpty());
    EXPECT_EQ(text->GetText(), "") << "no power, no text";
    power->Hide();
    EXPECT_FALSE(text->GetSceneObject()->IsActiveSelf());
    power->Show();
    EXPECT_TRUE(text->GetSceneObject()->IsActiveSelf());
}

TEST(PartyCombatPowerBinderTest, ABoundValueSetsUpTheCombatPowerOfItsObject) {
    const Handle<SceneObject> page = ShowPage(
        R"("/Power": {"RectTransform": {}, "Text": {}}, "UIPartyCombatPower": {"m_CombatPowerText": "#Power"},
        "PartyCombatPowerBinder": {})");
    // The binder's JSON names no target, so the binder has to find the UIPartyCombatPower that
    // sits beside it on the same object.
    const Handle<PartyCombatPowerBinder> binder = page->GetComponent<PartyCombatPowerBinder>();
    const Handle<Text> text = page->GetTransform()->Find("Power")->GetSceneObject()->GetComponent<Text>();
    binder->SetValue(Value(PartyCombatPowerInfo{4321, 5000}));
    EXPECT_EQ(text->GetText(), "4321");
    binder->SetValue(Value(PartyCombatPowerInfo::CreateEmpty()));
    EXPECT_EQ(text->GetText(), "") << "an empty value shows no power";
}

TEST(UIPartyAnimationGaugeTest, TheTrailingBarCoversSixTenthsOfTheWayEachFrameAndStopsWithinAThousandth) {
    const Handle<SceneObject> page = ShowPage(R"("/Bar": {"RectTransform": {}, "Image": {"color": [1, 0, 0, 1]}},
        "/Trail": {"RectTransform": {}, "Image": {}}, "UIPartyAnimationGauge": {"m_Gauge": "#Bar", "m_AnimGauge": "#Trail"})");
    const Handle<UIPartyAnimationGauge> gauge = page->GetComponent<UIPartyAnimationGauge>();
    const Handle<Image> bar = page->GetTransform()->Find("Bar")->GetSceneObject()->GetComponent<Image>();
    gauge->ForceSetValue(0.2f);
    // The bar stays at the first value while the trail heads for the second: 0.2 + 0.6 * (0.8 -
    // 0.2) = 0.56 after the immediate step.
    gauge->AnimationValue(0.2f, 0.8f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.2f);
    EXPECT_NEAR(gauge->TrailingRate(), 0.56f, 1e-5f) << "the first step comes at once";
    // Each step leaves 0.4 of the gap. After six steps it is 0.6 * 0.4^6 = 0.0025, still above a
    // thousandth; the seventh brings it to 0.00098 and ends the animation.
    RunFrames(5);
    EXPECT_TRUE(gauge->IsAnimating()) << "seven steps in all";
    RunFrames(3);
    EXPECT_FALSE(gauge->IsAnimating());
    // The trail rests where the seventh step left it, about 0.79902, and is not snapped to 0.8;
    // the tolerance of 1e-5 is tight enough to tell the two apart.
    EXPECT_NEAR(gauge->TrailingRate(), 0.8f - 0.6f * std::pow(0.4f, 7.0f), 1e-5f);

    gauge->AnimationValue(0.5f, 0.1f);
    // The immediate step alone would put the trail at 0.5 - 0.6 * 0.4 = 0.26, so the 0.1 read
    // below comes from the stop itself.
    gauge->StopAnimation(true);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f) << "stopped at the target";
    EXPECT_FLOAT_EQ(gauge->TrailingRate(), 0.1f);

    // One point left of four gives the 0.25 expected of the bar.
    IntPointValue point(4);
    point.Sub(3);
    gauge->UpdateValue(point);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
    gauge->UpdateValue(3, 0);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f) << "no maximum, no change";
    gauge->ChangeGaugeColor(Color(0, 0, 1, 1));
    gauge->ResetGaugeColor();
    EXPECT_EQ(bar->GetColor(), Color(1, 0, 0, 1));
}

/// A slot's gesture, with what it reported.
struct UIPartyEditGestureTest : testing::Test {
    void SetUp() override {
        gesture =
            ShowPage(R"("UIPartyEditGesture": {"m_DragStartThreshold": [10, 10]})")->GetComponent<UIPartyEditGesture>();
        gesture->onClick.Add([this](const PointerEvent&) { events.push_back("click"); });
        // The cast cuts towards zero, so "flick 1" needs an x of at least 1; a slanted direction
        // of length one would be logged as "flick 0".
        gesture->onFlick.Add(
            [this](Vector2 direction) { events.push_back("flick " + std::to_string(static_cast<int>(direction.x))); });
        gesture->onStartDrag.Add([this](const PointerEvent&) { events.push_back("start drag"); });
        gesture->onDragging.Add([this](const PointerEvent&) { events.push_back("dragging"); });
        gesture->onEndDrag.Add([this](const PointerEvent&) { events.push_back("end drag"); });
    }

    static PointerEvent At(Vector2 position, Vector2 delta = {}) {
        PointerEvent event;
        event.position = position;
        event.delta = delta;
        return event;
    }

    Handle<UIPartyEditGesture> gesture;
    std::vector<std::string> events;
};

TEST_F(UIPartyEditGestureTest, ATapClicksAQuickSwipeFlicksAndASlowSwipeDoesNothing) {
    EXPECT_FLOAT_EQ(gesture->FlickThresholdLength(), 16) << "halfway between 24 and 8";
    auto down = At({100, 100});
    gesture->OnPointerDown(down);
    RunFrames(20);
    auto still = At({101, 100}, {1, 0});
    gesture->OnPointerUp(still);
    auto quick = At({100, 100});
    gesture->OnPointerDown(quick);
    // The flick and the slow swipe release with the same event, 60 to the right of the press; the
    // 5 frames here against the 20 further down are what separates them.
    RunFrames(5);
    auto swipe = At({160, 100}, {30, 0});
    gesture->OnPointerUp(swipe);
    auto slow = At({100, 100});
    gesture->OnPointerDown(slow);
    RunFrames(20);
    gesture->OnPointerUp(swipe);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "flick 1"}));
    EXPECT_EQ(gesture->CurrentState(), UIPartyEditGesture::State::None);
}

TEST_F(UIPartyEditGestureTest, HoldingStillForHalfASecondDragsAndMovingWhilePressingPutsItOff) {
    auto down = At({100, 100});
    gesture->OnPointerDown(down);
    RunFrames(20);
    auto moved = At({120, 100}, {20, 0});
    gesture->OnDrag(moved);
    RunFrames(20);
    EXPECT_TRUE(events.empty()) << "the move restarted the wait";
    // 35 frames have now passed since the move, and 55 since the press. The 40 frames before this
    // were not enough, so the wait is counted from the move.
    RunFrames(15);
    EXPECT_EQ(events, std::vector<std::string>{"start drag"});
    gesture->OnDrag(moved);
    gesture->OnPointerUp(moved);
    EXPECT_EQ(events, (std::vector<std::string>{"start drag", "dragging", "end drag"}));

    gesture->OnPointerDown(down);
    gesture->OnPointerExit(down);
    // Longer than the 35 frames that started a drag above, so a press that was still alive would
    // have added a fourth event.
    RunFrames(40);
    EXPECT_EQ(events.size(), 3u) << "leaving the slot ends the press";
}

} // namespace
} // namespace Velk
