/*
 * Loads the sample stage and checks it twice over: as a rendered frame, with its visibility,
 * colours and draw calls, and as a creature whose animator is driven by triggers. Time advances
 * only through RunSeconds, so each check depends on the seconds run before it.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"

namespace Engine {
namespace {

using Testing::RunSeconds;

Handle<SceneObject> OpenStage() {
    return Instantiate(Resources::Load<SceneObject>("Stage/SampleStage"));
}

TEST(SampleStage, ShowsEverythingInAFewCalls) {
    Testing::OffScreen screen;
    const Handle<SceneObject> stage = OpenStage();
    // Gives the particle system time to have live particles when the frame is taken.
    RunSeconds(6);
    const Bitmap frame = screen.Screenshot("sample-stage");

    for (const Handle<Renderer>& renderer : stage->GetComponentsInChildren<Renderer>())
        EXPECT_TRUE(renderer->IsVisible()) << renderer->ToString();
    EXPECT_FALSE(stage->GetComponentInChildren<ParticleSystem>()->Particles().empty());
    // Rows count from the bottom, so 715 is near the top edge and 5 near the ground.
    const Color32 sky = frame.At(640, 715);
    const Color32 grass = frame.At(640, 5);
    EXPECT_GT(sky.b, 150);
    EXPECT_GT(grass.g, grass.b);
    EXPECT_LT(Graphics::Statistics().drawCalls, 40);
}

TEST(SampleStage, TheCreatureRunsForwardByRootMotionAndIdlesAfterAnAttack) {
    const Handle<Animator> creature = OpenStage()->GetComponentInChildren<Animator>();
    RunSeconds(0.1);
    creature->SetTrigger("Run");
    RunSeconds(1);
    // DeltaPosition is one frame's movement; times 60 it is a second's, expected to be 5 units
    // straight ahead.
    EXPECT_LT(Vector3::Distance(creature->DeltaPosition() * 60, creature->GetTransform()->Forward() * 5), 0.01f);

    creature->SetTrigger("Attack");
    RunSeconds(0.5);
    EXPECT_TRUE(creature->CurrentState().IsName("Attack"));
    RunSeconds(1);
    EXPECT_TRUE(creature->CurrentState().IsName("Idle"));
}

} // namespace
} // namespace Engine
