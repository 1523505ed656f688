/*
 * Checks how WarpModule carries an enemy to a point, either along a curve over time or at once,
 * and what it switches off on the way. The fixture sets up floor, controller and character, puts
 * the module in its slot and gives it a curve; a test then calls SetWarpSetting, StartWarp and,
 * for a timed warp, Step, which raises the sequence player's forward event by hand. No frames run,
 * so the warp advances by exactly the seconds a test passes.
 */
#include "actors/movement/WarpModule.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Velk {
namespace {

using namespace Testing;

/// An enemy on a floor with a warp module in its slot, as the AI's warp nodes leave it; the test steps its motion.
struct WarpModuleTest : testing::Test {
    WarpModuleTest() {
        const Handle<SceneObject> floor = SceneObject::Create("Floor");
        floor->SetLayer(LayerDefine::Ground);
        // The box is 1 high and centred at -0.5, so its top lies at height 0, where the character
        // is put.
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        const Handle<SceneObject> actor = SceneObject::Create("Enemy");
        actor->SetLayer(LayerDefine::Enemy);
        const Handle<CharacterController> controller = actor->AddComponent<CharacterController>();
        // Centre 1 and height 2 make the capsule reach from 0 to 2, with its foot at the
        // character's position.
        controller->SetCenter({0, 1, 0});
        controller->SetRadius(0.4f);
        controller->SetHeight(2);
        character = actor->AddComponent<Character>();
        character->InitFields();
        character->SetGroupType(CharacterGroup::Enemy);
        character->Physics()->Initialize(controller);
        character->Physics()->SetPosition({0, 0, 0});
        character->Optional().Warp.Attach(Make<WarpModule>());
        warp = character->Optional().Warp.Module();
        // With a straight line from 0 to 1, the share of the time passed is the share of the way
        // covered.
        warp->SetWarpMoveCurveSetting(Curve::Linear(0, 0, 1, 1));
    }

    /// One step of the motion that carries the warp, as the sequence player reports it.
    void Step(float seconds) { character->GetSequencePlayer()->onForward(MotionKey::Idle, seconds); }
    /// On the floor plane: the controller keeps its skin above the floor.
    Vector3 Position() const {
        const Vector3 at = character->GetTransform()->Position();
        return {at.x, 0, at.z};
    }

    Handle<Character> character;
    Ptr<WarpModule> warp;
};

TEST_F(WarpModuleTest, AWarpAlongItsCurveIsHiddenPassesThroughAndEndsOnThePoint) {
    warp->SetWarpSetting({6, 0, 8}, 0.5f, false, true);
    warp->StartWarp();
    EXPECT_TRUE(warp->IsActive());
    EXPECT_FALSE(character->GetCharacterRenderer()->IsVisible());
    EXPECT_FALSE(character->Physics()->enableGravity);
    EXPECT_FALSE(character->Physics()->enableReceivePushback);
    EXPECT_EQ(character->GetSceneObject()->Layer(), LayerDefine::IgnoreAllCollider);
    Step(0.25f);
    // The target is 10 away (6, 8, 10), and half the time is gone, so about 5 is covered; 2 is a
    // loose lower bound.
    EXPECT_GT(Vector3::Distance(Position(), Vector3::Zero()), 2) << "half way along";
    EXPECT_TRUE(warp->IsActive());
    // Brings the time to 0.55 s, past the 0.5 s set, and the module must stop on the point without
    // overshooting it.
    Step(0.3f);
    EXPECT_FALSE(warp->IsActive()) << "the curve's end ends the warp";
    EXPECT_TRUE(IsNear(Position(), Vector3(6, 0, 8), 0.05f));
    EXPECT_TRUE(character->GetCharacterRenderer()->IsVisible());
    EXPECT_TRUE(character->Physics()->enableGravity);
    EXPECT_TRUE(character->Physics()->enableReceivePushback);
    EXPECT_EQ(character->GetSceneObject()->Layer(), LayerDefine::Enemy);
}

TEST_F(WarpModuleTest, AnImmediateWarpMovesAtOnceAndNeverHides) {
    // The third argument makes the warp immediate: the duration of 1 s has no effect and no Step
    // is needed.
    warp->SetWarpSetting({-4, 0, 3}, 1, true, true);
    warp->StartWarp();
    EXPECT_FALSE(warp->IsActive());
    EXPECT_TRUE(IsNear(Position(), Vector3(-4, 0, 3), 0.05f));
    EXPECT_TRUE(character->GetCharacterRenderer()->IsVisible());
    EXPECT_EQ(character->GetSceneObject()->Layer(), LayerDefine::Enemy);
}

TEST_F(WarpModuleTest, AnAbortedMotionPutsTheWarpOnItsPointAtOnce) {
    warp->SetWarpSetting({10, 0, 0}, 2, false, false);
    warp->StartWarp();
    // A tenth of the 2 s, so the character is still far from its point when EndWarp puts it there.
    Step(0.2f);
    warp->EndWarp();
    EXPECT_FALSE(warp->IsActive());
    EXPECT_TRUE(IsNear(Position(), Vector3(10, 0, 0), 0.05f));
    EXPECT_TRUE(character->GetCharacterRenderer()->IsVisible());
    // Long enough to play the whole curve again if the module still listened to the motion.
    Step(2);
    EXPECT_TRUE(IsNear(Position(), Vector3(10, 0, 0), 0.05f)) << "the curve move ended with it";
}

} // namespace
} // namespace Velk
