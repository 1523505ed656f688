/*
 * Spawns an object from a JSON description, advances simulated frames and checks the alpha, scale,
 * colour or enabled state that a small UI effect has reached. Time moves in steps of 1/60 s, so
 * expected values can be worked out in frames and several tolerances are one or two frames wide.
 * Calls made between two runs of frames share one instant, which the tests use to see what an
 * effect does before time moves.
 */
#include "app/animation/UIAlphaFade.h"
#include "app/animation/UIBlink.h"
#include "app/animation/UIButtonScaleAnimation.h"
#include "app/tint/UIGraphicsColorContainer.h"
#include "engine/content/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The resource name is fixed, so a test calls this once. A setting that the description names,
// such as Press in the button test, is added before the call.
Handle<SceneObject> Spawn(const char* description) {
    Resources::Add("Spawned.json", description);
    return Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Spawned")));
}

TEST(UIAlphaFadeTest, TurnsRoundAtTheValueReachedAndDropsTheOldCallback) {
    const auto object = Spawn(R"({"CanvasGroup": {}, "UICanvasGroupFade": {"canvas": "#", "duration": 1}})");
    const auto fade = object->GetComponent<UIAlphaFadeBase>();
    std::string calls;

    // The group starts at alpha 0, so a fade out has no distance to cover and completes inside the
    // call.
    fade->Out([&] { calls += "at-once "; });
    EXPECT_FALSE(fade->IsFading());
    fade->In([&] { calls += "in "; });
    RunSeconds(0.5);
    fade->Out([&] { calls += "out "; });
    // Half a second in reaches 0.5 at a rate of 1 per second, and a quarter of a second out brings
    // it down to 0.25. Starting the way out from 1 would give 0.75 instead.
    RunSeconds(0.25);
    EXPECT_TRUE(fade->IsFadeOut());
    EXPECT_NEAR(object->GetComponent<CanvasGroup>()->Alpha(), 0.25, 0.04);
    RunSeconds(0.3);
    EXPECT_EQ(calls, "at-once out ");
}

TEST(UIAlphaFadeTest, AFadeTakesItsShareOfTheDurationAndMovesFromTheNextFrame) {
    const auto object = Spawn(R"({"CanvasGroup": {}, "UICanvasGroupFade": {"canvas": "#", "duration": 0.3}})");
    const auto fade = object->GetComponent<UIAlphaFadeBase>();
    const auto alpha = [&] { return object->GetComponent<CanvasGroup>()->Alpha(); };
    int completed = 0;

    // Going from 0 to 0.5 is half the full range, so it takes half of 0.3 s. The callback is still
    // due after 1 + 7 = 8 frames and has run once after 10.
    fade->FadeFreeValue(0.5f, [&] { ++completed; });
    EXPECT_TRUE(fade->IsFading());
    EXPECT_TRUE(fade->IsFadeOut()); // a free value keeps the direction last set
    EXPECT_EQ(alpha(), 0);
    RunFrames(1);
    EXPECT_NEAR(alpha(), 0.5 / 9, 0.001); // 0.15 s is nine frames
    RunFrames(7);
    EXPECT_EQ(completed, 0);
    RunFrames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_EQ(alpha(), 0.5);

    // After idle frames, out from 0.5 takes 0.15 s too.
    RunFrames(3);
    fade->Out([&] { ++completed; });
    // Six of the nine frames pass here; the next 0.07 s carries the total to 0.17 s, just past the
    // 0.15 s needed.
    RunSeconds(0.1);
    EXPECT_TRUE(fade->IsFadeOut());
    EXPECT_EQ(completed, 1);
    RunSeconds(0.07);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(alpha(), 0);
}

TEST(UIAlphaFadeTest, APulseStartedByAFadesCallbackSwingsForEverAndDeactivatingEndsIt) {
    const auto object = Spawn(R"({"CanvasGroup": {}, "UICanvasGroupFade": {"canvas": "#", "duration": 0.5}})");
    const auto fade = object->GetComponent<UIAlphaFadeBase>();
    const auto alpha = [&] { return object->GetComponent<CanvasGroup>()->Alpha(); };

    // The pulse starts inside the callback of the fade in, so ending that fade must not clear what
    // its callback has just set up.
    fade->In([&] { fade->PingPong(1, 0, 1); });
    RunFrames(29);
    EXPECT_LT(alpha(), 1);
    // Within a frame either way of the end of the fade in: the pulse begins where the fade ended.
    RunFrames(2);
    EXPECT_NEAR(alpha(), 1, 0.02);
    EXPECT_TRUE(fade->IsFadeIn());
    // One swing from 1 to 0 lasts a second, so 30 frames reach the middle, 30 more the bottom and
    // the next 60 the top again.
    RunFrames(30);
    EXPECT_NEAR(alpha(), 0.5, 0.02);
    RunFrames(30);
    EXPECT_NEAR(alpha(), 0, 0.02);
    RunFrames(60);
    EXPECT_NEAR(alpha(), 1, 0.02);
    EXPECT_TRUE(fade->IsFading());

    bool completed = false;
    // Three frames leave this fade partway. Deactivating must drop both the motion and the
    // callback, so reactivating resumes neither.
    fade->Out([&] { completed = true; });
    RunFrames(3);
    object->SetActive(false);
    EXPECT_FALSE(fade->IsFading());
    object->SetActive(true);
    const float reached = alpha();
    RunSeconds(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(alpha(), reached);

    // An inactive object completes a fade at once and starts no pulse.
    object->SetActive(false);
    fade->In([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(alpha(), 1);
    fade->PingPong(0, 1, 1);
    EXPECT_FALSE(fade->IsFading());
}

TEST(UIBlinkTest, GroupsTakeTurnsAndStayHiddenOnceDisabled) {
    const auto object = Spawn(R"({"UIBlinkController": {},
        "/A": {"CanvasGroup": {"alpha": 0}}, "/B": {"CanvasGroup": {"alpha": 0}}})");
    const auto blink = object->GetComponent<UIBlinkController>();
    const auto groups = object->GetComponentsInChildren<CanvasGroup>();
    // The keys are added out of order and with a gap at 1. The group with key 0 is still expected
    // to show first, then neither, then the group with key 2.
    blink->AddBlinkList(2, groups[1]);
    blink->AddBlinkList(0, groups[0]);

    RunSeconds(0.9);
    EXPECT_GT(groups[0]->Alpha(), 0.9);
    RunSeconds(1.5);
    EXPECT_EQ(groups[0]->Alpha() + groups[1]->Alpha(), 0);
    RunSeconds(1.2);
    EXPECT_GT(groups[1]->Alpha(), 0.5);

    blink->SetEnabled(false);
    RunSeconds(1);
    EXPECT_EQ(groups[1]->Alpha(), 0);
}

TEST(UIButtonScaleAnimationTest, OnlyAnAcceptedPressScalesAndItAlwaysComesBack) {
    Resources::Add("Press.json", R"({"type": "ButtonScaleAnimationSetting", "scale": 0.5, "duration": 0.2})");
    const auto object = Spawn(R"({"RectTransform": {}, "scale": 2, "Button": {},
        "UIButtonScaleAnimation": {"target": "#", "setting": "Press"}})");
    const auto animation = object->GetComponent<UIButtonScaleAnimation>();
    const auto scale = [&] { return object->GetTransform()->LocalScale().x; };
    PointerEvent event;

    animation->OnPointerUp(event);
    RunSeconds(0.3);
    EXPECT_EQ(scale(), 2);

    // Press and release happen without a frame between them. The press applies 2 * 0.5 = 1 at
    // once, while the way back needs time, so the scale still reads 1.
    animation->OnPointerDown(event);
    animation->OnPointerUp(event);
    EXPECT_EQ(scale(), 1);
    // This press comes while the scale is still 1. Taking that as the resting scale would bring
    // the object back to 1, not 2. The release must also work although the button has stopped
    // being interactable since the press.
    animation->OnPointerDown(event);
    object->GetComponent<Selectable>()->SetInteractable(false);
    animation->OnPointerUp(event);
    RunSeconds(0.3);
    EXPECT_EQ(scale(), 2);
}

TEST(UIGraphicsColorContainerTest, RemovingATintLeavesNoTraceOfIt) {
    const auto object = Spawn(R"({"UIGraphicsColorContainer": {"isColorOverrideMode": false}, "/A": {"Image": {}}})");
    const auto container = object->GetComponent<UIGraphicsColorContainer>();
    const auto image = object->GetComponentInChildren<Graphic>();

    // The tint's alpha acts as a factor on its colour: red 1 * 0.5 gives 0.5, and the image itself
    // stays opaque. The returned string is the key for removing this tint later.
    const std::string red = container->SetMultiplyColors({1, 0, 0, 0.5f});
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0, 0, 1}));
    const std::string grey = container->SetMultiplyColors({0.5f, 0.5f, 0.5f, 1});
    container->RemoveColor(red);
    container->RemoveColor("unknown");
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    container->RemoveColor(grey);
    EXPECT_EQ(image->GetColor(), Color::White());
}

TEST(RendererSyncCanvasGroupAlphaTest, FollowsTheProductOfTheGroupsAbove) {
    // The product is 0.8 * 0.6 = 0.48 at first, which switches the renderer off, and 1 * 0.6 = 0.6
    // after the change, which switches it on.
    const auto object = Spawn(R"({"CanvasGroup": {"alpha": 0.8}, "/Effect": {"CanvasGroup": {"alpha": 0.6},
        "MeshRenderer": {}, "RendererSyncCanvasGroupAlpha": {"target": "#."}}})");
    RunFrames();
    EXPECT_FALSE(object->GetComponentInChildren<Renderer>()->IsEnabled());
    object->GetComponent<CanvasGroup>()->SetAlpha(1);
    RunFrames();
    EXPECT_TRUE(object->GetComponentInChildren<Renderer>()->IsEnabled());
}

} // namespace
} // namespace Velk
