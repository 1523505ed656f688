/*
 * Simulates a one-bone tail and checks where its tip comes to rest. The fixture builds model,
 * manager, bone and tip with gravity off; a test then changes the pose, forces or colliders, lets
 * simulated time run, and compares the tip's world position with one worked out from geometry. The
 * runs of several seconds give the tail time to stop swinging.
 */
#include "engine/animation/SpringBone.h"

#include "engine/scene/Transform.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Engine {
namespace {

using Testing::IsNear;

/// A tail of length 1 that points forward from height 1.
struct SpringBoneTest : testing::Test {
    // The handles below are initialised before this body runs, in their declared order, since each
    // is built on an earlier one.
    SpringBoneTest() {
        model->GetTransform()->SetPosition({0, 1, 0});
        tip->SetLocalPosition({0, 0, 1});
        manager->gravity = {};
        Testing::RunFrames();
    }

    Handle<SceneObject> model = SceneObject::Create("Model");
    Handle<SpringManager> manager = model->AddComponent<SpringManager>();
    Handle<SpringBone> bone = SceneObject::Create("Tail", model->GetTransform())->AddComponent<SpringBone>();
    Handle<Transform> tip = SceneObject::Create("Tip", bone->GetTransform())->GetTransform();
};

TEST_F(SpringBoneTest, TrailsAndComesBackOrSettlesAtOnce) {
    model->GetTransform()->SetPosition({0.5f, 1, 0});
    Testing::RunFrames();
    EXPECT_LT(tip->Position().x, 0.25f);
    Testing::RunSeconds(3);
    EXPECT_TRUE(IsNear(tip->Position(), {0.5f, 1, 1}));

    model->GetTransform()->SetPosition({100, 1, 0});
    manager->Settle();
    Testing::RunFrames();
    EXPECT_TRUE(IsNear(tip->Position(), {100, 1, 1}));
}

TEST_F(SpringBoneTest, HangsToItsLimitTheGroundOrACollider) {
    bone->stiffness = 0;
    manager->gravity = {0, -10, 0};
    Testing::RunSeconds(4);
    // Without stiffness the tail falls until its angle limit stops it. A drop of sqrt(0.75), about
    // 0.866 on a tail of length 1, is the sine of 60 degrees, which leaves the tip at about 0.134.
    EXPECT_NEAR(tip->Position().y, 1 - std::sqrt(0.75f), 0.01);

    manager->groundHeight = 0.5f;
    Testing::RunSeconds(4);
    EXPECT_NEAR(tip->Position().y, 0.5f + bone->radius, 0.01);

    const auto ball = SceneObject::Create()->AddComponent<SpringSphereCollider>();
    // At height 0.5 the tail reaches about 0.87 forward, so the ball's centre lies near the
    // resting tip and has to push it out.
    ball->GetTransform()->SetPosition({0, 0.5f, 0.87f});
    ball->radius = 0.3f;
    bone->sphereColliders = {ball};
    manager->Settle();
    Testing::RunSeconds(4);
    EXPECT_NEAR(Vector3::Distance(tip->Position(), ball->GetTransform()->Position()), 0.3f + bone->radius, 0.01);
}

TEST_F(SpringBoneTest, APanelHoldsTheTipInFrontUntilItIsZeroed) {
    bone->stiffness = 0;
    manager->gravity = {0, -10, 0};
    manager->collideWithGround = false;
    // A shelf under the tail's tip: a panel lying flat, facing up, half a unit below the bone.
    const auto shelf = SceneObject::Create()->AddComponent<SpringPanelCollider>();
    shelf->GetTransform()->SetPosition({0, 0.5f, 1});
    shelf->GetTransform()->SetRotation(Quaternion::Euler({-90, 0, 0}));
    shelf->width = 2;
    shelf->height = 2;
    bone->panelColliders = {shelf};
    Testing::RunSeconds(4);
    EXPECT_NEAR(tip->Position().y, 0.5f + bone->radius, 0.02) << "resting on the shelf";

    shelf->width = 0;
    shelf->height = 0;
    Testing::RunSeconds(4);
    EXPECT_LT(tip->Position().y, 0.3f) << "a zeroed panel can no longer be touched";
}

TEST_F(SpringBoneTest, WindActsWhileEnabled) {
    const auto wind = SceneObject::Create()->AddComponent<WindVolume>();
    wind->GetTransform()->SetForward(Vector3::Right());
    wind->period = 0;
    // The sideways wind is as strong as the forward pull of the stiffness, so the tail rests at 45
    // degrees, where x is sqrt(0.5).
    wind->strength = bone->stiffness;
    manager->externalForces = {wind};
    Testing::RunSeconds(3);
    EXPECT_NEAR(tip->Position().x, std::sqrt(0.5f), 0.01);
    wind->SetEnabled(false);
    Testing::RunSeconds(3);
    EXPECT_NEAR(tip->Position().x, 0, 0.01);
}

} // namespace
} // namespace Engine
