#include "ingame/map/arrival/FloorArrivalPerformance.h"

#include "app/systemui/UIFade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

using FloorArrivalTest = ScreenTest;

// A field floor that names no start point (and so has nothing to walk onto) arrives all the same: the screen that the
// transition covered is uncovered, unless someone holds it covered.
TEST_F(FloorArrivalTest, AMapWithoutAStartPointIsShownUnlessTheFadeIsHeld) {
    struct Case {
        const char* name;
        bool held;
        bool covered;
    };
    const std::vector<Case> cases = {
        {"covered by the transition", false, false},
        {"held covered", true, true},
    };
    const Handle<UIFade> fade = UIManager::I()->Fade();
    for (const Case& c : cases) {
        fade->Immediate(UIFade::FadeOutColor);
        fade->SetIsFadeOutKeep(c.held);
        const RoutineHandle arriving =
            SceneObject::Create("Host")->GetTransform()->StartRoutine(FloorArrivalPerformance::Run());
        ASSERT_TRUE(RunUntil([&] { return !arriving.IsRunning(); }, 5)) << c.name;
        RunSeconds(1);
        EXPECT_EQ(fade->IsFadeOut(), c.covered) << c.name;
        EXPECT_EQ(fade->FadeAlpha(), c.covered ? 1 : 0) << c.name;
        fade->SetIsFadeOutKeep(false);
    }
}

} // namespace
} // namespace Velk
