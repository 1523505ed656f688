/*
 * Plays named clips through the controller and checks poses, cross-fades and the order of
 * callbacks. The fixture's callbacks append their text to m_Calls, so one string comparison shows
 * which of them ran and in what sequence. The last test uses the view model alone and notes its
 * name changes in the same string.
 */
#include "app/animation/SimpleAnimationController.h"
#include "app/animation/SimpleAnimationControllerViewModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

class SimpleAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::Add("Slide.json", R"({"type": "AnimationClip",
            "nodes": [{"path": "Part", "position": {"times": [0, 1], "values": [0, [10, 0, 0]]}}]})");
        // Holding x at 100, far outside the 0 to 10 of Slide, makes the share of each clip in a
        // cross-fade readable from the position.
        Resources::Add("Hold.json", R"({"type": "AnimationClip", "loop": true,
            "nodes": [{"path": "Part", "position": {"times": [0, 1], "values": [[100, 0, 0], [100, 0, 0]]}}]})");
        Resources::Add("Animated.json", R"({"/Part": {}, "SimpleAnimationController": {"entries": [
            {"name": "slide", "clip": "Slide"},
            {"name": "back", "clip": "Slide", "config": {"playSpeed": -1, "startPosition": 0.25}},
            {"name": "hold", "clip": "Hold"}]}})");
        m_Object = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Animated")));
        m_Controller = m_Object->GetComponent<SimpleAnimationController>();
        // Notes the player's own completion, so it can be told from the callback passed to a play.
        m_Controller->Player()->OnSuccessfulCompletion.Add(Note("completed "));
    }

    Action<> Note(const char* text) {
        // Captures the fixture itself, so the action must not be run after the test has ended.
        return [this, text] { m_Calls += text; };
    }
    float X() const { return m_Object->Find("Part")->GetTransform()->LocalPosition().x; }

    Handle<SceneObject> m_Object;
    Handle<SimpleAnimationController> m_Controller;
    std::string m_Calls;
};

TEST_F(SimpleAnimationTest, APlayCompletesAndKeepsItsLastPose) {
    const RoutineHandle play = m_Controller->Play("slide", 0, 1, Note("end "));
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 5, 0.4);
    EXPECT_TRUE(m_Controller->IsPlaying("slide"));

    RunSeconds(0.6);
    EXPECT_EQ(m_Calls, "completed end ");
    EXPECT_FALSE(play.IsRunning() || m_Controller->IsPlaying("slide") || m_Controller->Player()->IsPlaying());
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(SimpleAnimationTest, ABackwardsPlayCountsFromTheEndAndEndsAtTheStart) {
    m_Controller->Play("back");
    // Backwards, the start position counts from the end: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(m_Controller->Player()->CurrentTime(), 0.75f);
    RunFrames(3);
    // Moves the pose to the end of the play, here x = 0, without completing it.
    m_Controller->ImmediateEnd();
    EXPECT_FLOAT_EQ(X(), 0);
    RunSeconds(2);
    EXPECT_EQ(m_Calls, "");
    EXPECT_TRUE(m_Controller->IsPlaying("back"));
}

TEST_F(SimpleAnimationTest, PlaysQueueBehindACrossFadeAndTheNewestWins) {
    m_Controller->Play("slide", 0, 0.001f, Note("first "));
    // Fades over 0.5 seconds, and the two plays that follow have to wait for it. The fourth
    // displaces the third in the queue, whose callback therefore runs first although it never had
    // its turn.
    m_Controller->Play("hold", 0.5f, 1, Note("second "));
    m_Controller->Play("slide", 0, 1, Note("third "));
    m_Controller->Play("back", 0, -1, Note("fourth "));
    RunSeconds(0.25);
    // Halfway through the fade, between a slide hardly moved from 0 and the hold at 100.
    EXPECT_NEAR(X(), 50, 8);
    EXPECT_EQ(m_Calls, "third first ");

    RunSeconds(2);
    // "completed" appears once: only the fourth play reached its end, the others were displaced.
    EXPECT_EQ(m_Calls, "third first second completed fourth ");
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(SimpleAnimationTest, DeactivationInACrossFadeDoesNotBlockLaterPlays) {
    m_Controller->Play("hold");
    m_Controller->Play("slide", 0.5f, 1);
    RunFrames(3);
    // Interrupts the fade of 0.5 seconds after three frames. A fade still taken for running would
    // hold up the play below, which has to reach 100 within two frames.
    m_Object->SetActive(false);
    m_Object->SetActive(true);
    RunSeconds(1.1);
    EXPECT_FALSE(m_Controller->Player()->IsPlaying());

    m_Controller->Play("hold");
    RunFrames(2);
    EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(SimpleAnimationTest, AnInactiveObjectJumpsToTheEnd) {
    m_Object->SetActive(false);
    // An unknown name is passed over and its callback is not run.
    m_Controller->Play("unknown", 0, 1, Note("unknown "));
    m_Controller->Play("slide", 0, 1, Note("end "));
    // Pose and callback are both due within the call, since no frame runs.
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(m_Calls, "end ");
}

TEST_F(SimpleAnimationTest, TheViewModelIgnoresARepeatButReplaysFromItsCallback) {
    const auto viewModel = Make<SimpleAnimationControllerViewModel>();
    viewModel->GetProperty("m_EntryName")->OnValueChangedEvent().Add([this](const Value& name) {
        m_Calls += "<" + name.As<std::string>() + "> ";
    });

    // The callback asks for the name that has just completed. It is announced again, so completion
    // must end the current play before running the callback.
    viewModel->Play("show", [&] { viewModel->Play("show", Note("again ")); });
    viewModel->Play("show", Note("ignored "));
    viewModel->GetEventProvider("m_OnCompleteEvent")->Invoke();
    EXPECT_TRUE(viewModel->IsPlaying());
    viewModel->Stop();
    // Stop has dropped the callback of the second play, so this completion adds nothing.
    viewModel->GetEventProvider("m_OnCompleteEvent")->Invoke();
    EXPECT_EQ(m_Calls, "<show> <show> <> ");
}

} // namespace
} // namespace Velk
