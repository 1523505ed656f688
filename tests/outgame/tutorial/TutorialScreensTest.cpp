/*
 * Checks the tutorial's visible parts: the highlight overlay, the dialogs shown once per save key,
 * and the screen that teaches the just-step flick. The overlay tests drive the overlay directly
 * with hand-made steps and a movable target, and run frames where it follows the target or
 * displays late. The dialog and just-step tests go through the screen stack with taps and flicks,
 * and settle the screens after each input before they look at the result.
 */
#include "TutorialFixture.h"
#include "app/input/TouchInfo.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/window/Screen.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "outgame/tutorial/ClientFirstTimeTutorial.h"
#include "outgame/tutorial/TutorialJustStepScene.h"
#include "outgame/tutorial/UITutorialHighlight.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

// The overlay

struct OverlayTest : TutorialTest {
    // The overlay comes from the same resource that UITutorial names. The target's pivot is its
    // lower left corner, so its position and its centre differ and a mix-up of the two would show.
    OverlayTest() {
        overlay = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>(UITutorial::HIGHLIGHT_RESOURCE)),
                              UIManager::I()->SceneUIRoot())
                      ->GetComponent<UITutorialHighlight>();
        target =
            AddScreen("Target", R"({"RectTransform": {"anchor": "BottomLeft", "size": [100, 50], "pivot": [0, 0]}})")
                ->GetComponent<RectTransform>();
    }

    // Places the arrow 40 units above the target's position, in the units of the arrow's parent.
    static TutorialHighlightSingleData RelativeStep(bool doTrack) {
        TutorialHighlightSingleData step;
        step.NaviArrowPosData.Type = PositionData::PositionType::Relative;
        step.NaviArrowPosData.Position = {0, 40, 0};
        step.DoTrackTarget = doTrack;
        return step;
    }

    Handle<UITutorialHighlight> overlay;
    Handle<RectTransform> target;
};

TEST_F(OverlayTest, ARelativeArrowSitsOverItsTargetAndFollowsItWhileTracking) {
    target->SetPosition({100, 200, 0});
    overlay->ShowHighlight(UITutorialHighlightInfo(RelativeStep(true), target));
    const auto arrowAt = [this] { return overlay->ArrowNode()->Position(); };
    // Turns the 40 units into world space, so the check holds at any canvas scale. The z value is
    // taken from the arrow itself and is thus not tested.
    const Vector3 offset = overlay->ArrowNode()->Parent()->TransformVector({0, 40, 0});
    EXPECT_TRUE(IsNear(arrowAt(), Vector3(100, 200, arrowAt().z) + offset));
    EXPECT_TRUE(overlay->SmallEffect()->IsActiveSelf());
    EXPECT_TRUE(IsNear(overlay->EffectNode()->Position(), UITutorialHighlight::GetRectCenterPosition(*target)));

    // The target moves without a new ShowHighlight call, so the frame that follows has to bring
    // the arrow and the effect along.
    target->SetPosition({300, 150, 0});
    RunFrames(1);
    EXPECT_TRUE(IsNear(arrowAt(), Vector3(300, 150, arrowAt().z) + offset)) << "it keeps that relation";
    EXPECT_TRUE(IsNear(overlay->EffectNode()->Position(), UITutorialHighlight::GetRectCenterPosition(*target)));

    const Vector3 before = arrowAt();
    // Destroyed at once, so that the target is already gone when the overlay next tries to follow
    // it.
    DestroyImmediately(target->GetSceneObject());
    RunFrames(1);
    EXPECT_FALSE(overlay->IsTracking()) << "a target gone ends the tracking";
    EXPECT_TRUE(IsNear(arrowAt(), before)) << "and the arrow stays";
}

TEST_F(OverlayTest, ARectanglesCentreAllowsForItsPivot) {
    target->SetPosition({10, 10, 0});
    const Vector3 scale = target->LossyScale();
    const Vector3 centre = UITutorialHighlight::GetRectCenterPosition(*target);
    // From the corner pivot the centre lies half the 100 by 50 size away: at scale 1 that is (60,
    // 35). With the pivot in the middle, the offset vanishes.
    EXPECT_TRUE(IsNear(centre, Vector3(10 + 50 * scale.x, 10 + 25 * scale.y, 0)));
    target->SetPivot({0.5f, 0.5f});
    EXPECT_TRUE(IsNear(UITutorialHighlight::GetRectCenterPosition(*target), target->Position()));
}

TEST_F(OverlayTest, APanelLeftOutStaysAsItIsAndAHideCancelsADisplayAtTheFramesEnd) {
    TutorialHighlightSingleData step;
    step.HasBackground = false;
    step.NaviArrowEnabled = false;
    // The panel is shown first, since a step without a background could not be seen to leave it
    // alone if it were hidden already.
    overlay->ShowInputBlockPanel(true);
    overlay->ShowHighlight(UITutorialHighlightInfo(step, nullptr));
    EXPECT_TRUE(overlay->IsShowingBackground()) << "without a background the panel is not touched";
    overlay->HideHighlight();
    EXPECT_FALSE(overlay->IsShowingBackground());

    // The hide comes in the same frame, before the delayed display is due. The last part repeats
    // the call without a hide and shows the panel after one frame, so the two frames here would
    // have been enough.
    overlay->ShowHighlightAtEndOfFrame(UITutorialHighlightInfo(TutorialHighlightSingleData{}, nullptr));
    overlay->HideHighlight();
    RunFrames(2);
    EXPECT_FALSE(overlay->IsShowingBackground()) << "the hide cancelled it";
    overlay->ShowHighlightAtEndOfFrame(UITutorialHighlightInfo(TutorialHighlightSingleData{}, nullptr));
    RunFrames(1);
    EXPECT_TRUE(overlay->IsShowingBackground());
}

// First-time dialogs

struct FirstTimeTutorialTest : TutorialTest {
    FirstTimeTutorialTest() { StartAssets(); }
};

TEST_F(FirstTimeTutorialTest, AKeysDialogShowsOnceAndTheKeyIsKeptOnlyAsItCloses) {
    PushSample({.name = "Menu"});
    // These keys open no dialog: the call returns false and leaves the callback uncalled, so a
    // caller must carry on by itself in that case.
    for (const SaveData::Key key : {SaveData::Key::TutorialUpgradeMountMonster, SaveData::Key::AccountCodeCache}) {
        bool finished = false;
        EXPECT_FALSE(ClientFirstTimeTutorial::CheckTutorial(key, [&finished] { finished = true; })) << EnumName(key);
        SettleScreens();
        EXPECT_FALSE(TopScreen().Is<InGameTutorialDialogScene>());
        EXPECT_FALSE(finished);
    }
    int finished = 0;
    EXPECT_TRUE(ClientFirstTimeTutorial::CheckTutorial(SaveData::Key::TutorialOpenRuin, [&finished] { ++finished; }));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<InGameTutorialDialogScene>());
    // The key is written on closing, not on opening, so a dialog that never got closed is not
    // recorded as seen.
    EXPECT_FALSE(SaveData::ContainsDataKey(SaveData::Key::TutorialOpenRuin)) << "not until it closes";
    Tap(FindUI("Next"));
    SettleScreens();
    Tap(FindUI("Submit"));
    SettleScreens();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(SaveData::ContainsDataKey(SaveData::Key::TutorialOpenRuin));
    // With the key now saved, the same call returns false, opens nothing and does not call back
    // again.
    EXPECT_FALSE(ClientFirstTimeTutorial::CheckTutorial(SaveData::Key::TutorialOpenRuin, [&finished] { ++finished; }));
    EXPECT_EQ(finished, 1);
}

// The just-step screen

struct JustStepTest : TutorialTest {};

TEST_F(JustStepTest, ATapOnStartWaitsForAFlickToTheLeftOnTheLeftHalf) {
    // Sets the width to 1080, which puts the border of the left half at 540.
    Screen::SetMetrics({.size = {1080, 720}});
    int finished = 0;
    const auto param = Make<TutorialJustStepScene::SceneParam>();
    param->onFinish = [&finished] { ++finished; };
    PushScreen<TutorialJustStepScene>(Value(param));
    const auto ui = FindUI("TutorialJustStep(Clone)")->GetComponent<UITutorialJustStep>();
    ASSERT_TRUE(ui);
    EXPECT_FALSE(ui->IsWaiting());
    Tap(FindUI("Start/Button"));
    SettleScreens();
    EXPECT_TRUE(ui->IsWaiting()) << "the tap began the wait";
    EXPECT_FALSE(FindUI("Start/Button")) << "its button goes";
    const Handle<RectTransform> half = FindUI("Flick/Half")->GetComponent<RectTransform>();
    // Compared with its parent rather than with 540, because layout units need not equal screen
    // pixels.
    EXPECT_NEAR(half->Size().x, half->ParentRect()->Size().x / 2, 0.5f) << "the lit half is where a flick may begin";

    struct Case {
        float beginX;
        Vector2 flick;
        bool steps;
    };
    // A flick from 540 is already outside the left half, one from 539 to the right has the wrong
    // direction, and only 539 to the left counts. The query just judges the flick; the screen
    // stays open.
    for (const Case& test : {Case{540, {-200, 0}, false}, Case{539, {200, 0}, false}, Case{539, {-200, 0}, true}}) {
        TouchInfo touch;
        touch.beginPosition = {test.beginX, 300};
        EXPECT_EQ(ui->IsStepFlick(touch, test.flick), test.steps) << test.beginX << " " << test.flick.x;
    }
    // Sends a valid flick through the input event, which the waiting screen acts on: it closes and
    // calls onFinish once.
    InputManager::onFlick.Invoke(
        [] {
            TouchInfo touch;
            touch.beginPosition = {100, 300};
            return touch;
        }(),
        Vector2(-200, 0));
    SettleScreens();
    EXPECT_FALSE(TopScreen().Is<TutorialJustStepScene>()) << "the step closed it";
    EXPECT_EQ(finished, 1);
}

// Needs no screens, as the tap handler is called directly. The second call stands for a double
// tap, which must not start the wait twice.
TEST(UITutorialStart, ASecondTapToStartIsNotTold) {
    const auto start = SceneObject::Create("Start")->AddComponent<UITutorialStart>();
    int tapped = 0;
    start->OnTapToStart = [&tapped] { ++tapped; };
    start->TapToStartEvent();
    start->TapToStartEvent();
    EXPECT_EQ(tapped, 1);
}

} // namespace
} // namespace Velk
