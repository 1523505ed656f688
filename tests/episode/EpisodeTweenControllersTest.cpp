/*
 * Drives the tween controllers of a canvas picture and of a plain node, then reads back the pose,
 * the colour, the callbacks and the list of running tweeners. SetUp builds a new picture and node
 * for every test, and time is moved on with RunFrames and RunSeconds. Where an expectation
 * directly follows a Do call, with no frames between, it checks what happens inside that call,
 * such as an older tween being ended or a tween of no time being applied.
 */
#include "episode/ui/EpisodeTweenControllers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "support/engine/Frames.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;
using Types = EpisodeTweenerList::Types;

/// A picture on a canvas, tweened as the talk view's background is, and a plain node beside it.
class EpisodeTweenControllersTest : public testing::Test {
protected:
    void SetUp() override {
        const Handle<SceneObject> widget =
            Testing::ShowWidget(R"("RectTransform": {"size": [100, 100]}, "RawImage": {"color": "#ff8040ff"})");
        rect = RectTransform::Of(*widget);
        image = widget->GetComponent<RawImage>();
        // The controller works on two targets: moves, punches and scales change the rect, and
        // fades change the image.
        controller = Make<EpisodeTweenControllerImage<RawImage>>(rect, image);
        node = SceneObject::Create("Node")->GetTransform();
        nodeTweens = Make<EpisodeTweenControllerTransform>(node);
    }
    // The node is created on its own, not below the widget, so it is destroyed by hand here.
    void TearDown() override { Destroy(node->GetSceneObject()); }

    Handle<RectTransform> rect;
    Handle<RawImage> image;
    Ptr<EpisodeTweenControllerImage<RawImage>> controller;
    Handle<Transform> node;
    Ptr<EpisodeTweenControllerTransform> nodeTweens;
};

TEST_F(EpisodeTweenControllersTest, ASecondMoveFinishesTheFirstThenStartsFromItsEnd) {
    std::vector<int> calls;
    controller->DoLocalMove(1, {100, 0, 0}, TweenEase::Linear, [&] { calls.push_back(1); });
    RunSeconds(0.3f);
    // After 0.3 of 1 second the move is near 30. Only the open range is checked, so the test does
    // not hang on the exact frame length.
    EXPECT_GT(rect->LocalPosition().x, 0);
    EXPECT_LT(rect->LocalPosition().x, 100);
    controller->DoLocalMove(1, {100, 50, 0}, TweenEase::Linear, [&] {
        calls.push_back(2);
        // The target is already applied when the callback runs, so a callback may read the final
        // position.
        EXPECT_EQ(rect->LocalPosition(), Vector3(100, 50, 0));
    });
    EXPECT_EQ(calls, std::vector<int>{1}) << "the first jumped to its end and called back";
    EXPECT_EQ(controller->Tweeners().size(), 1u);
    RunFrames(2);
    // Had the second move started from where the first was cut off, near 30, x would still be
    // below 100 after two frames.
    EXPECT_FLOAT_EQ(rect->LocalPosition().x, 100) << "the second starts where the first ended";
    RunSeconds(1.2f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(controller->Tweeners().empty());
}

TEST_F(EpisodeTweenControllersTest, PunchesAndAnchoredMovesArePositionTweensToo) {
    int moved = 0;
    controller->DoLocalMove(1, {30, 0, 0}, TweenEase::Linear, [&] { ++moved; });
    RunFrames(2);
    // A punch shares the position slot with the move, so the move jumps to x = 30 and calls back
    // once. The empty last argument shows that a callback may be left out.
    controller->DoPunchPosition(0.5f, {10, 0, 0}, 5, false, TweenEase::Linear, {});
    EXPECT_EQ(moved, 1) << "the punch replaced the move";
    EXPECT_FLOAT_EQ(rect->LocalPosition().x, 30);
    int anchored = 0;
    // With a duration of 0 the target is set and the callback run before the call returns, and no
    // new tweener is listed.
    controller->DoAnchorPos(0, {12, 34, 0}, TweenEase::Linear, [&] { ++anchored; });
    EXPECT_EQ(anchored, 1);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(12, 34));
    EXPECT_TRUE(controller->Tweeners().empty()) << "the anchored move ended the punch";

    int punched = 0;
    const Vector3 before = node->LocalPosition();
    // The result is false here because a punch of no time starts no tween, so there is no context
    // to abort.
    EXPECT_FALSE(nodeTweens->DoPunchPosition(0, {5, 5, 5}, 10, false, TweenEase::Linear, [&] { ++punched; }));
    EXPECT_EQ(punched, 1) << "a punch of no time calls back";
    EXPECT_EQ(node->LocalPosition(), before) << "and moves nothing";
}

TEST_F(EpisodeTweenControllersTest, KindsAndTargetsDoNotReplaceEachOther) {
    int done = 0;
    controller->DoLocalMove(1, {10, 0, 0}, TweenEase::Linear, [&] { ++done; });
    controller->DoScale(1, {2, 2, 2}, TweenEase::Linear, [&] { ++done; });
    controller->DoFade(1, 0.5f, TweenEase::Linear, [&] { ++done; });
    nodeTweens->DoLocalMove(1, {10, 0, 0}, TweenEase::Linear, [&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(controller->Tweeners().size(), 3u);
    // AbortAll completes the tweens instead of freezing them: no frame has run since they started,
    // yet the scale ends at 2 and the alpha at 0.5.
    controller->AbortAll();
    EXPECT_EQ(done, 3) << "each listed tween completed and called back";
    EXPECT_TRUE(controller->Tweeners().empty());
    EXPECT_EQ(rect->LocalScale(), Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    EXPECT_EQ(nodeTweens->Tweeners().size(), 1u) << "another controller's tween runs on";
}

TEST_F(EpisodeTweenControllersTest, AReturnedContextCutsItsTweenShort) {
    int done = 0;
    const Ptr<IEpisodeTweenContext> context = nodeTweens->DoLocalMove(2, {0, 8, 0}, TweenEase::Linear, [&] { ++done; });
    ASSERT_TRUE(context);
    RunFrames(2);
    context->Abort();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(node->LocalPosition(), Vector3(0, 8, 0));
    EXPECT_TRUE(nodeTweens->Tweeners().empty());
    // The context may outlive its tween. A second Abort finds it finished and must not call back
    // again.
    context->Abort();
    EXPECT_EQ(done, 1) << "once";
}

TEST_F(EpisodeTweenControllersTest, ColourFadesKeepWhatTheyAreNotAskedToChange) {
    const Color start = image->GetColor();
    controller->DoFade(0, 0.25f, TweenEase::Linear);
    EXPECT_EQ(image->GetColor(), start.WithAlpha(0.25f));
    // A negative channel means keep the present value, so only alpha moves, from 0.25 to 0.5.
    controller->DoFadeColor(0.2f, -1, -1, -1, 0.5f, TweenEase::Linear);
    RunSeconds(0.4f);
    EXPECT_NEAR(image->GetColor().r, start.r, 1e-4f);
    EXPECT_NEAR(image->GetColor().g, start.g, 1e-4f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4f);
    // Zero is a real target and any negative keeps the old value: red becomes 1, green stays 0.2,
    // blue becomes 0, and alpha stays 0.4 although it was given -0.5 and not -1.
    EXPECT_EQ(EpisodeTweenControllerImageBase::ValidateColor({0.1f, 0.2f, 0.3f, 0.4f}, 1, -1, 0, -0.5f),
              Color(1, 0.2f, 0, 0.4f));
}

TEST_F(EpisodeTweenControllersTest, FastForwardRunsAFifthOfTheTime) {
    nodeTweens->IsFastforwardMode = true;
    int done = 0;
    // The mode is set before the tween starts. One second then lasts 0.2, so it is still running
    // at 0.15 and done by 0.25.
    nodeTweens->DoLocalMove(1, {1, 0, 0}, TweenEase::Linear, [&] { ++done; });
    RunSeconds(0.15f);
    EXPECT_EQ(done, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(EpisodeTweenControllersTest, RotationsAtOnceAreLocalAndTweensEndInTheSamePose) {
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    nodeTweens->DoRotate(0, turned, TweenEase::Linear);
    EXPECT_NEAR(Quaternion::Angle(node->LocalRotation(), turned), 0, 0.01f);
    // Turning back first gives the tween a way to go. Without it the node would already be in the
    // final pose and the last check would prove nothing.
    nodeTweens->DoRotate(0, Quaternion::Identity(), TweenEase::Linear);
    nodeTweens->DoRotate(0.2f, turned, TweenEase::Linear);
    RunSeconds(0.4f);
    EXPECT_NEAR(Quaternion::Angle(node->LocalRotation(), turned), 0, 0.01f) << "an unrotated parent: the same pose";
}

} // namespace
} // namespace Velk
