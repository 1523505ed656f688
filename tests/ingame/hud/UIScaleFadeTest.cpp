/*
 * Checks a component that scales and fades its object over a set time. It is configured through
 * chained setters and then runs with the frames; at the end it destroys its object, loops after a
 * delay, or stays, depending on those settings. The tests sample the alpha and scale at chosen
 * times.
 */
#include "ingame/hud/UIScaleFade.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(UIScaleFadeTest, ScalesAndFadesOverItsDurationThenDestroysItsObject) {
    const Handle<SceneObject> icon = SceneObject::Create("Icon");
    const Handle<UIScaleFade> fade = icon->AddComponent<UIScaleFade>();
    fade->SetScale(Vector3::One(), Vector3{2, 2, 2})->SetDuration(1);
    const Handle<CanvasGroup> group = icon->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group) << "a canvas group is added";
    EXPECT_FALSE(group->BlocksRaycasts());
    RunSeconds(0.5);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(icon->GetTransform()->LocalScale().x, 1.5f, 0.05f);
    // In total 1.1 s have passed, beyond the duration of 1 s. The handle itself turns false once
    // its object is destroyed.
    RunSeconds(0.6);
    EXPECT_FALSE(icon) << "destroyed at the end";
}

TEST(UIScaleFadeTest, ALoopWaitsItsDelayAndAStopHolds) {
    const Handle<SceneObject> icon = SceneObject::Create("Icon");
    const Handle<UIScaleFade> fade = icon->AddComponent<UIScaleFade>();
    // A run takes 0.5 s and the wait 1 s, so the next run starts at 1.5 s. The samples fall at 0.6
    // s (finished), 1.1 s (waiting) and 1.8 s (0.3 s into the second run).
    fade->SetFadeIn()->SetDuration(0.5f)->SetLoop(true, 1);
    RunSeconds(0.6);
    ASSERT_TRUE(icon) << "a loop is never destroyed";
    EXPECT_FLOAT_EQ(icon->GetComponent<CanvasGroup>()->Alpha(), 1);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(icon->GetComponent<CanvasGroup>()->Alpha(), 1) << "waiting its loop delay";
    RunSeconds(0.7);
    EXPECT_LT(icon->GetComponent<CanvasGroup>()->Alpha(), 1) << "running again";
    fade->Stop();
    const float held = icon->GetComponent<CanvasGroup>()->Alpha();
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(icon->GetComponent<CanvasGroup>()->Alpha(), held);
    EXPECT_FALSE(fade->IsPlaying());
}

TEST(UIScaleFadeTest, APlayWithADelayStartsLaterAndTheAlphaIsClamped) {
    const Handle<SceneObject> icon = SceneObject::Create("Icon");
    const Handle<UIScaleFade> fade = icon->AddComponent<UIScaleFade>();
    fade->SetAlpha(-1, 3)->SetAutoDestroy(false)->SetDuration(0.2f);
    fade->Play(0.5f);
    // Set by hand after Play, so any write by the fade during its delay would show.
    icon->GetComponent<CanvasGroup>()->SetAlpha(0.25f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(icon->GetComponent<CanvasGroup>()->Alpha(), 0.25f) << "untouched during the delay";
    // At 0.9 s the delay of 0.5 s and the run of 0.2 s are both over.
    RunSeconds(0.5);
    ASSERT_TRUE(icon);
    EXPECT_FLOAT_EQ(icon->GetComponent<CanvasGroup>()->Alpha(), 1) << "the end alpha, clamped";
    EXPECT_FALSE(fade->IsPlaying());
    fade->Play();
    // Clear returns to the beginning without a frame: the begin alpha of -1 is clamped to 0.
    fade->Clear();
    EXPECT_FLOAT_EQ(icon->GetComponent<CanvasGroup>()->Alpha(), 0) << "the begin alpha, clamped";
}

} // namespace
} // namespace Velk
