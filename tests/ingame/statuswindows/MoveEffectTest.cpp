/*
 * Sends a particle effect from one UI rectangle to another and checks its burst, its position and
 * the timing of queued flights. SetUp loads the effect into the EffectManager before it
 * instantiates the layout that names it, then gives the controller both end points. The tests
 * reserve flights and let time run; a callback notes the unscaled time of each arrival.
 */
#include "ingame/statuswindows/UIMoveEffectController.h"

#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/futures/Future.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// A controller on a linear trail, 1 s a flight and 0.5 s from arrival to the stop, over a looping effect whose first
/// burst the flights size; the end points are two UI rectangles of its own canvas.
class MoveEffectTest : public testing::Test {
protected:
    void SetUp() override {
        // The burst count starts at 5, so the 30 expected after a flight of 300 cannot be the
        // effect's own value.
        Resources::Add("trail.json", R"({"ParticleSystem": {"settings": {"loop": true, "bursts": [[0, 5]]}}})");
        effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
        effects->TemplateSource = [](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
            // The future has already succeeded when it is returned, so this source adds no wait of
            // its own to LoadEffect.
            const auto load = Make<Future<Ptr<SceneObject>>>();
            load->Success(Resources::Load<SceneObject>(path.AssetName));
            return load;
        };
        effects->LoadEffect(std::vector<std::string>{"trail"});
        Resources::Add("Layout.json", R"({"RectTransform": {"size": [1000, 1000]}, "Canvas": {},
            "UIMoveEffectController": {"trailAnimationCurve": [[0, 0, 1, 1], [1, 1, 1, 1]],
                "increaseEmissionScale": 0.1, "duration": 1, "reachEffectStopDelay": 0.5, "rectTransform": "#.",
                "effectTemplate": "#Effect"},
            "/Effect": {"RectTransform": {}, "UIEffectController": {"effectName": "trail", "isOneShot": false}},
            "/From": {"RectTransform": {"at": [-300, 0]}},
            "/To": {"RectTransform": {"at": [300, 0]}}})");
        layout = Instantiate(Resources::Load<SceneObject>("Layout"));
        controller = layout->GetComponent<UIMoveEffectController>();
        controller->SetFromTarget(Rect("From"));
        controller->SetToTarget(Rect("To"));
    }

    Handle<RectTransform> Rect(std::string_view name) const {
        return RectTransform::Of(*layout->GetTransform()->Find(name)->GetSceneObject());
    }
    Vector2 EffectAt() const { return Rect("Effect")->AnchoredPosition(); }

    UIMoveEffectController::ExecuteParameter Flight(float rate, std::vector<double>& arrivals) {
        // The callback keeps a reference to the caller's vector, which therefore has to outlive
        // the flights reserved with it.
        return {rate, {layout, [&arrivals] { arrivals.push_back(Clock::UnscaledTime()); }}};
    }

    Handle<EffectManager> effects;
    Handle<SceneObject> layout;
    Handle<UIMoveEffectController> controller;
};

TEST_F(MoveEffectTest, TheFlightSizesTheBurstAndFollowsAMovingDestinationFromAFixedStart) {
    std::vector<double> arrivals;
    controller->Reserve(Flight(300, arrivals));
    const Handle<ParticleSystem> particles =
        controller->EffectTemplate()->GetEffectHandler()->GetSceneObject()->GetComponentInChildren<ParticleSystem>();
    EXPECT_EQ(particles->settings.maxParticles, 30) << "300 damage at 0.1 particles a point";
    EXPECT_EQ(particles->settings.bursts.front().count, 30);
    EXPECT_TRUE(controller->IsEnabled());

    RunSeconds(0.5);
    // The flight covers 600 units in 1 s, from -300 to 300, so it passes 0 at 0.5 s; a tolerance
    // of 15 units allows 0.025 s of error.
    EXPECT_NEAR(EffectAt().x, 0, 15) << "half way on a linear trail";
    Rect("From")->SetAnchoredPosition({-900, 0});
    Rect("To")->SetAnchoredPosition({500, 100});
    // This brings the time to 1.1 s, past the arrival at 1 s, so the effect should rest at the new
    // {500, 100} and not at the {300, 0} the flight set out for.
    RunSeconds(0.6);
    EXPECT_NEAR(EffectAt().x, 500, 1) << "the start stays, the moving destination is followed to the end";
    EXPECT_NEAR(EffectAt().y, 100, 1);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(MoveEffectTest, AFlightWaitsUntilTheOneBeforeHasArrivedAndItsEffectStopped) {
    std::vector<double> arrivals;
    const double start = Clock::UnscaledTime();
    controller->Reserve(Flight(10, arrivals));
    RunSeconds(0.2);
    // Reserved 0.2 s into the first flight. The count of 2 below includes the flight already under
    // way, so a flight keeps its place while it runs.
    controller->Reserve(Flight(10, arrivals));
    EXPECT_EQ(controller->ReservedCount(), 2u);
    RunSeconds(1.0);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_NEAR(arrivals[0] - start, 1.0, 0.05);
    // The time is now 1.2 s: the first flight arrived at 1.0 s, and its effect goes on until 1.5
    // s.
    EXPECT_TRUE(controller->EffectTemplate()->IsEmitting()) << "stopped only 0.5 s after arrival";
    RunSeconds(2.0);
    ASSERT_EQ(arrivals.size(), 2u);
    // 1.0 s of flight, 0.5 s until the stop and another 1.0 s of flight make 2.5 s.
    EXPECT_NEAR(arrivals[1] - start, 2.5, 0.05) << "the second flew after the first's effect stopped at 1.5 s";
    // At 3.2 s the second effect's stop, due at 3.0 s, has passed as well, so nothing is reserved
    // and the controller has disabled itself.
    EXPECT_EQ(controller->ReservedCount(), 0u);
    EXPECT_FALSE(controller->IsEnabled()) << "idle again";
}

} // namespace
} // namespace Velk
