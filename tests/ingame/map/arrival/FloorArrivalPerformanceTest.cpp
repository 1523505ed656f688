#include "ingame/map/arrival/FloorArrivalPerformance.h"

#include "app/systemui/UIFade.h"
#include "engine/content/Resources.h"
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

// The camera starts close by and draws back to its normal distance along the setting's curve as the character walks;
// a start offset of zero walks nothing, so the blend is over at once instead of dividing by it.
TEST(FloorArrivalCamera, DrawsBackAlongItsCurveAndAtOnceWithoutAWayToWalk) {
    Resources::Add("Arrival.json", R"({"type": "FloorArrivalSettingData", "startOffset": [0, 0, -4],
        "cameraDistanceCurve": [[0, 0, 1, 1], [1, 1, 1, 1]], "cameraDistanceAtStart": 2})");
    const Ptr<FloorArrivalSettingData> setting = Resources::Load<FloorArrivalSettingData>("Arrival");
    ASSERT_TRUE(setting);
    const struct {
        float walked, whole, distance;
    } CASES[] = {
        {0, 4, 2}, {1, 4, 3}, {2, 4, 4}, {4, 4, 6}, {6, 4, 6}, // walked past the start point, held at the normal
        {0, 0, 6},                                             // no way to walk: the normal distance at once
    };
    for (const auto& test : CASES)
        EXPECT_FLOAT_EQ(FloorArrivalPerformance::CameraDistanceAt(*setting, test.walked, test.whole, 6), test.distance)
            << test.walked << " of " << test.whole;
}

} // namespace
} // namespace Velk
