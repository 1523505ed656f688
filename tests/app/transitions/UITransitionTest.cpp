/*
 * Runs show and hide transitions on small JSON layouts and checks positions, durations and
 * completion callbacks. The fixture registers two animations, instantiates a layout that uses them
 * and counts how often the panel's player completes. Tests then start a transition as a routine,
 * or play it directly, and advance time to points just before and after its expected end. The
 * expected numbers all follow from the curves in the JSON, so changing a curve means working them
 * out again.
 */
#include "app/transitions/UISimpleTransitionPlayer.h"
#include "app/transitions/UITransitionPlayer.h"
#include "app/transitions/UITransitionPlayerViewModel.h"
#include "app/transitions/UITransitions.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

class UITransitionTest : public ::testing::Test {
protected:
    // Rise lasts one second and moves by 100 times its curve, relative to the layout: the panel at
    // y 20 starts at 20 - 100 = -80 and ends at 20. Shrink waits 0.3 seconds and then takes 0.5,
    // so it ends at 0.8. The JSON must be added before the layout that names it is loaded.
    void SetUp() override {
        Resources::Add("Rise.json", R"({"type": "UITransitionOperationSet", "operations": [
            {"type": "TranslateY", "length": 1, "relative": true, "scaleFactor": 100, "curve": [[0, -1, 1, 1], [1, 0, 1, 1]]},
            {"type": "CanvasGroupAlpha", "curve": [[0, 0], [1, 1]]}]})");
        Resources::Add("Shrink.json", R"({"type": "UITransitionOperationSet", "operations": [
            {"type": "ScaleX", "startTime": 0.3, "length": 0.5, "curve": [[0, 1], [1, 0]]}]})");
        Resources::Add("Layout.json", R"({"RectTransform": {}, "UITransitionAnimationController": {},
            "/Panel": {"RectTransform": {"at": [0, 20]}, "UITransitionPlayer": {"show": "Rise", "hide": "Shrink"}},
            "/Apart": {"RectTransform": {}, "UITransitionPlayer": {"show": "Rise", "isIndependent": true}},
            "/Arrow": {"RectTransform": {}, "UISimpleTransitionPlayer": {"transition": "Rise"}}})");
        m_Root = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Layout")));
        m_Player = m_Root->GetComponentInChildren<UITransitionPlayer>();
        m_Player->OnComplete.Add([this] { ++m_Completions; });
        RunFrames();
    }

    float YOf(const char* name) const { return RectTransform::Of(*m_Root->Find(name))->AnchoredPosition().y; }

    Ptr<UITransitionBase> m_Transition = Make<TransitionAnimationUITransition>();
    Handle<SceneObject> m_Root;
    Handle<UITransitionPlayer> m_Player;
    int m_Completions = 0;
};

// The start pose is applied as the routine starts, before a frame has run, so the panel is at -80
// at once. The independent player is left out and stays at 0. Rise takes one second, hence still
// running at 0.9 and finished at 1.1.
TEST_F(UITransitionTest, OpeningWaitsForItsPlayersAndEndsAtTheLayoutsPlace) {
    const RoutineHandle open = RoutineHost::Global().Start(m_Transition->Open(m_Root));
    EXPECT_FLOAT_EQ(YOf("Panel"), -80);
    EXPECT_FLOAT_EQ(YOf("Apart"), 0);
    RunSeconds(0.9);
    EXPECT_TRUE(open.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(open.IsRunning());
    EXPECT_FLOAT_EQ(YOf("Panel"), 20);
    EXPECT_EQ(m_Completions, 1);
}

// An inactive root cannot play over time, so a single step has to apply the final pose, a width
// scale of 0. It does so without reporting a completion.
TEST_F(UITransitionTest, OneStepOnAnInactiveRootReachesTheEnd) {
    m_Root->SetActive(false);
    m_Transition->Hide(m_Root).Step();
    EXPECT_EQ(m_Player->GetTransform()->LocalScale(), (Vector3{0, 1, 1}));
    EXPECT_EQ(m_Completions, 0);
}

// Showing replaces the running hide, which must not count as a completion. Switching the root off
// does complete the show, but leaves the panel where it was: halfway gives 20 - 50 = -30, not the
// final 20. The tolerance of 3 equals 0.03 seconds of movement.
TEST_F(UITransitionTest, DeactivatingCompletesAPlayButReplacingItDoesNot) {
    m_Player->PlayHide();
    m_Player->PlayShow();
    RunSeconds(0.5);
    EXPECT_EQ(m_Completions, 0);

    m_Root->SetActive(false);
    EXPECT_EQ(m_Completions, 1);
    EXPECT_FALSE(m_Player->IsPlaying());
    EXPECT_NEAR(YOf("Panel"), -30, 3);
}

// After 1.5 seconds the loop is halfway through its second round, and 0.25 more brings it to 0.75,
// where y is -25. Had the time switched off counted, y would be near -95, and a restart would give
// about -75, both outside the tolerance.
TEST_F(UITransitionTest, ALoopGoesOnWhereItWasSwitchedOff) {
    RunSeconds(1.5);
    m_Root->SetActive(false);
    RunSeconds(0.3);
    m_Root->SetActive(true);
    RunSeconds(0.25);
    EXPECT_NEAR(YOf("Arrow"), -25, 6);
}

TEST_F(UITransitionTest, AViewModelDrivesAGroupAndHearsOfItsEnd) {
    // The group's end reaches the view model through a command that the layout wires to it.
    Resources::Add("Bound.json", R"({"ContextBinder": {}, "/Group": {
        "UITransitionGroup": {"players": ["#A", "#B"], "onComplete": [{"target": "#Group:SimpleCommand", "method": "Invoke"}]},
        "UITransitionGroupBinder": {"path": "m_Event"}, "SimpleCommand": {"path": "m_OnCompleteEvent"},
        "/A": {"RectTransform": {}, "UITransitionPlayer": {"show": "Shrink"}},
        "/B": {"RectTransform": {}, "UITransitionPlayer": {"show": "Rise"}}}})");
    const auto root = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Bound")));
    const auto viewModel = Make<UITransitionPlayerViewModel>();
    root->GetComponent<ContextBinder>()->SetContext(viewModel);
    RunFrames();

    // The group ends with its slowest player: A is done at 0.8 but B needs a full second, so
    // nothing is reported at 0.9. A Show during a running one is dropped together with its
    // callback. Neither player has a hide animation, so Hide reports its end at once, without time
    // passing.
    std::string calls;
    viewModel->Show([&] { calls += "shown "; });
    viewModel->Show([&] { calls += "ignored "; });
    RunSeconds(0.9);
    EXPECT_EQ(calls, "");
    RunSeconds(0.2);
    viewModel->Show([&] { calls += "again "; });
    RunSeconds(1.1);
    viewModel->Hide([&] { calls += "hidden "; });
    EXPECT_EQ(calls, "shown again hidden ");
}

TEST_F(UITransitionTest, EachKindLastsAsLongAsWhatItPlays) {
    Resources::Add("Second.json", R"({"type": "AnimationClip", "length": 1})");
    Resources::Add("States.json", R"({"type": "AnimatorStates", "states": [{"name": "Idle", "clip": "Second"}]})");
    Resources::Add("Named.json",
                   R"({"SimpleAnimationController": {"entries": [{"name": "close", "clip": "Second"}]}})");
    Resources::Add("Triggered.json", R"({"Animator": {"states": "States"}})");
    Resources::Add("Bare.json", "{}");
    const std::tuple<Ptr<UITransitionBase>, const char*, int> cases[] = {
        {Make<AnimationUITransition>(), "Named", 60},         {Make<AnimationUITransition>(), "Bare", 1},
        {Make<AnimatorUITransition>(), "Triggered", 60},      {Make<AnimatorUITransition>(), "Bare", 0},
        {Make<TransitionAnimationUITransition>(), "Bare", 1}, {Make<EmptyUITransition>(), "Named", 0},
    };
    // A one-second clip is expected to take 60 frames. The tolerance is an integer division, so 60
    // allows 4 frames either way while 1 and 0 must match exactly. The limit of 100 stops a
    // transition that would not end.
    for (const auto& [kind, layout, expectedFrames] : cases) {
        const auto root = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>(layout)));
        const RoutineHandle close = RoutineHost::Global().Start(kind->Close(root));
        int frames = 0;
        for (; close.IsRunning() && frames < 100; ++frames) {
            RunFrames();
        }
        EXPECT_NEAR(frames, expectedFrames, expectedFrames / 15) << layout;
    }
}

} // namespace
} // namespace Velk
