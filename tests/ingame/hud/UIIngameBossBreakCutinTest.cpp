/*
 * Tests the cut-in played when a boss's break gauge gives way: the break event starts the clip and
 * the effect, calls the start and end callbacks, and sets off a delayed zoom blur on the global
 * graphics volume. The fixture raises the event by hand on a boss with a break module, so no
 * combat is needed. Time is the main subject, because the blur counts real time and a new break
 * restarts its delay.
 */
#include "ingame/hud/UIIngameBossBreakCutin.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "combat/damage/BreakModule.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/PostEffects.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A boss with a break gauge, the graphics volumes, and a cut-in whose blur waits 0.5 s of real time.
struct BossBreak : testing::Test {
    // The cut-in starts inactive, so the search below must include inactive objects. The blur is
    // kept for 5 s once it begins, far longer than the tests run on, so a check cannot miss it.
    BossBreak() {
        const Handle<SceneObject> page = ShowPage(R"("/CutIn": {
            "active": false,
            "RectTransform": {"anchor": "Fill"},
            "CanvasGroup": {"alpha": 0},
            "SimpleAnimationController": {"entries": [{"name": "Break", "clip": "UI/New/InGameMain/Clips/BossBreakCutin"}]},
            "UIIngameBossBreakCutin": {
                "animationController": "#.", "effectRoot": "#Effect",
                "zoomBlurData": {"type": "ZoomBlurControllData", "Delay": 0.5, "Power": 3, "StartDulation": 0.01,
                                 "KeepDulation": 5, "EndDulation": 0.01}
            },
            "/Banner": {"RectTransform": {"anchor": "Fill"}},
            "/Effect": {"RectTransform": {"anchor": "Fill"}}
        })");
        cutIn = page->GetComponentInChildren<UIIngameBossBreakCutin>(Inactive::Include);
        boss->InitFields();
        boss->Optional().Break.Attach(Make<BreakModule>());
    }
    // The graphics object is created apart from the page, so the fixture that made it also
    // destroys it.
    ~BossBreak() override { Destroy(graphics->GetSceneObject()); }

    bool Blurred() const {
        return graphics->GetTransform()
            ->Find("Global")
            ->GetComponent<PostProcessVolume>()
            ->profile->GetSetting<VelkZoomBlur>()
            ->active;
    }
    void Break() const { boss->Optional().Break.Module()->onBreakStart.Invoke(); }
    bool EffectShown() const { return cutIn->GetTransform()->Find("Effect")->GetSceneObject()->IsActiveSelf(); }

    // Both this and the boss are built before the constructor body, which already uses the boss.
    Handle<GraphicsManager> graphics =
        Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
    Handle<Character> boss = SceneObject::Create("Boss")->AddComponent<Character>();
    Handle<UIIngameBossBreakCutin> cutIn;
};

TEST_F(BossBreak, ABreakPlaysTheCutInAndTheBlurComesAfterItsDelayInRealTime) {
    ASSERT_TRUE(cutIn);
    EXPECT_FLOAT_EQ(cutIn->EffectDirectionLength(), 1.2f) << "the length of its clip";
    std::string heard;
    cutIn->Setup(boss, {[&heard] { heard += "start "; }}, {[&heard] { heard += "end"; }});
    EXPECT_FALSE(EffectShown());
    // Slow motion separates the two clocks: 0.6 s of real time passes the 0.5 s delay, but on
    // scaled time it would be only 0.06 s and the blur would not show.
    Clock::SetTimeScale(0.1f);
    Break();
    EXPECT_EQ(heard, "start ");
    EXPECT_TRUE(cutIn->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(EffectShown());
    RunSeconds(0.4);
    EXPECT_FALSE(Blurred());
    RunSeconds(0.2);
    EXPECT_TRUE(Blurred()) << "the delay runs on unscaled time";
    Clock::SetTimeScale(1);
    // Long enough for the rest of the 1.2 s clip even if it has barely moved during the slow
    // motion.
    RunSeconds(1.3);
    EXPECT_EQ(heard, "start end");
    EXPECT_FALSE(EffectShown());
}

TEST_F(BossBreak, ASecondBreakReplacesThePendingBlurAndDisposeLetsTheBossGo) {
    int starts = 0;
    cutIn->Setup(boss, {[&starts] { ++starts; }}, {});
    Break();
    // The second break comes at 0.3 s. The first blur was due at 0.5 s and is absent at 0.6 s; the
    // second is due at 0.8 s and is there at 0.9 s.
    RunSeconds(0.3);
    Break();
    RunSeconds(0.3);
    EXPECT_FALSE(Blurred()) << "the first break's blur was dropped";
    RunSeconds(0.3);
    EXPECT_TRUE(Blurred());
    EXPECT_EQ(starts, 2);

    cutIn->Dispose();
    Break();
    EXPECT_EQ(starts, 2) << "no longer following the boss";
    cutIn->Setup(boss, {}, {});
    cutIn->DestroyThis();
    EXPECT_FALSE(cutIn);
}

} // namespace
} // namespace Velk
