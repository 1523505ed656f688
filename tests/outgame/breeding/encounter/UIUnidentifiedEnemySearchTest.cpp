/*
 * Follows the lock-on reticle from its start to its report, its pause and its stop. The fixture
 * puts a monster in front of a main camera and loads the real reticle layout. StartLockOnDirection
 * takes the target and a callback, and the tests step time around the 1.5 s clip to see when the
 * callback runs. The canvas is watched separately, since it depends on where the monster is as
 * well as on the lock-on.
 */
#include "outgame/breeding/encounter/UIUnidentifiedEnemySearch.h"

#include "actors/character/Character.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "presentation/camera/CameraManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// The HUD's reticle layout, a camera at the origin looking along +z and a monster ahead of it.
struct UIUnidentifiedEnemySearchTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        SceneObject::Create("Cameras")->AddComponent<CameraManager>();
        // The camera object is left where it is created, so the monster's positions below can be
        // read as positions relative to the view.
        SceneObject::Create("Eye")->AddComponent<Camera>()->isMain = true;
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        layout = Instantiate(
            Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIUnidentifiedReticleDirection")),
            page->GetTransform());
        reticle = layout->GetComponent<UIUnidentifiedEnemySearch>();
        monster = SceneObject::Create("Monster")->AddComponent<Character>();
        monster->GetTransform()->SetPosition({0, 0, 10});
    }
    // Reads whether the Canvas component is enabled, not whether its object is active, as that is
    // the switch these tests watch.
    bool CanvasShown() const {
        return layout->GetTransform()->Find("Canvas")->GetSceneObject()->GetComponent<Canvas>()->IsEnabled();
    }

    Handle<SceneObject> layout;
    Handle<UIUnidentifiedEnemySearch> reticle;
    Handle<Character> monster;
    int reports = 0;
};

// The layout's clip lasts 1.5 s: the lock-on reports on the first frame after that, and only once.
TEST_F(UIUnidentifiedEnemySearchTest, ReportsOnceTheStartClipHasRunThrough) {
    ASSERT_TRUE(reticle);
    reticle->StartLockOnDirection(monster, [this] { ++reports; });
    // The times lie on either side of the clip's 1.5 s: 1.4 s is too early, and 1.4 + 0.2 = 1.6 s
    // is past it.
    RunSeconds(1.4f);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(CanvasShown()) << "the monster stands in front of the camera";
    RunSeconds(0.2f);
    EXPECT_EQ(reports, 1);
    RunSeconds(1);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(reticle->IsLockingOn()) << "the reticle follows the monster until it is stopped";
    reticle->StopLockOnDirection();
    // The hidden canvas is checked after two frames, not in the same step as the stop.
    RunFrames(2);
    EXPECT_FALSE(reticle->IsLockingOn());
    EXPECT_FALSE(CanvasShown());
}

// Paused frames do not count: a second of pause in the middle puts the report a second later.
TEST_F(UIUnidentifiedEnemySearchTest, APauseHoldsTheCountDown) {
    reticle->StartLockOnDirection(monster, [this] { ++reports; });
    RunSeconds(1);
    reticle->Pause();
    RunSeconds(1);
    EXPECT_EQ(reports, 0);
    reticle->Resume();
    // Running time is now 1 + 0.4 = 1.4 s, though 2.4 s have passed in all. The next 0.2 s brings
    // it to 1.6 s and the report is due.
    RunSeconds(0.4f);
    EXPECT_EQ(reports, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(reports, 1);
}

// The in-game scene stops the lock-on from its report, as the card takes over.
TEST_F(UIUnidentifiedEnemySearchTest, TheReportMayStopTheLockOn) {
    // The stop is called while the reticle is still inside its own report, so the reticle must
    // cope with its lock-on ending under it. It may not report again or turn the canvas back on
    // afterwards.
    reticle->StartLockOnDirection(monster, [this] {
        ++reports;
        reticle->StopLockOnDirection();
    });
    RunSeconds(2);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(reticle->IsLockingOn());
    EXPECT_FALSE(CanvasShown());
}

TEST_F(UIUnidentifiedEnemySearchTest, AMonsterBehindTheCameraHidesTheReticleUntilItComesBack) {
    reticle->StartLockOnDirection(monster, [] {});
    RunFrames(2);
    EXPECT_TRUE(CanvasShown());
    // Only the position changes here; the lock-on itself is not stopped, which is why the reticle
    // can return without a new start.
    monster->GetTransform()->SetPosition({0, 0, -10});
    RunFrames(2);
    EXPECT_FALSE(CanvasShown());
    // The monster comes back a little to the side, so the reticle must show for any point in view
    // and not just straight ahead.
    monster->GetTransform()->SetPosition({1, 0, 8});
    RunFrames(2);
    EXPECT_TRUE(CanvasShown());
}

TEST_F(UIUnidentifiedEnemySearchTest, WithoutATargetOrWhenForcedItReportsAtOnce) {
    reticle->StartLockOnDirection(nullptr, [this] { ++reports; });
    // No frame has run since the start, so with a null target the callback must be called before
    // StartLockOnDirection returns.
    EXPECT_EQ(reports, 1);
    reticle->StartLockOnDirection(monster, [this] { ++reports; });
    reticle->ForceFinish();
    // The first call makes the report early and uses it up. The second must find nothing left to
    // report, so the total is 1 + 1 = 2.
    reticle->ForceFinish();
    EXPECT_EQ(reports, 2);
    // Two seconds is longer than the clip, so a countdown left running would report a third time
    // here.
    RunSeconds(2);
    EXPECT_EQ(reports, 2) << "a finished lock-on reports no more";
}

} // namespace
} // namespace Velk
