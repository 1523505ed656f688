/*
 * Checks trigger callbacks and body motion by stepping a world and comparing what listeners wrote
 * down. The fixture puts a small trigger ball at the origin, and diaries on the objects of
 * interest add one character per callback: an opening bracket for enter, a dash for stay, a
 * closing bracket for exit. So "(-)" reads as entered, stayed for one step, left. Tests often
 * empty a diary with std::exchange while reading it, so that the next stretch starts blank. Those
 * that change the layer matrix or the skipping of steps set them back before they end.
 */
#include "Scenery.h"
#include "engine/core/Clock.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/private/TriggerTracker.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"

namespace Engine::Scenery {
namespace {

struct TriggerDiary : Component, ITriggerListener {
    void WhenTriggerEntered(Handle<Collider> other) override {
        // Written before the hook runs, so the enter is on record even when the hook destroys
        // colliders.
        notes += '(';
        onEntered(other);
    }
    void WhenTriggerStayed(Handle<Collider>) override { notes += '-'; }
    void WhenTriggerExited(Handle<Collider>) override { notes += ')'; }

    std::string notes;
    Action<Handle<Collider>> onEntered;
};

struct TriggersTest : testing::Test {
    TriggersTest() {
        // Step advances each frame by this same amount, so one frame is one physics step. A
        // sixteenth is exact in binary, which lets tests compare positions with ==: a speed of 16
        // moves a body exactly 1 per step.
        Clock::SetFixedDeltaTime(0.0625f);
        volume->SetTrigger(true);
    }

    static void Step(int steps = 1) {
        for (int step = 0; step < steps; ++step) {
            World::RunFrame(0.0625);
        }
    }

    // Must stay declared before diary, whose initialiser goes through this handle; both are set
    // before the constructor body runs.
    Handle<SphereCollider> volume = Ball({}, 0.25f);
    Handle<TriggerDiary> diary = volume->GetSceneObject()->AddComponent<TriggerDiary>();
};

TEST_F(TriggersTest, BothSidesHearOfEveryKindOfCollider) {
    const auto trigger = Ball({}, 1);
    trigger->SetTrigger(true);
    // The unit box reaches 0.5 to each side and holds the 0.25 ball without its faces being
    // touched, while the mesh slab reaches only 0.05 up and down, so the ball cuts its triangles.
    const std::vector<Handle<Collider>> others{trigger, SceneObject::Create()->AddComponent<CharacterController>(),
                                               Block(Build::Box, {}, Vector3::One()),
                                               Block(Build::Mesh, {}, {9, 0.1f, 9})};
    // All of them sit at the origin, so they are switched off first and then enabled one at a
    // time; otherwise they would overlap each other and volume would note several at once.
    for (const auto& other : others) {
        other->SetEnabled(false);
    }

    for (const auto& other : others) {
        const auto otherDiary = other->GetSceneObject()->AddComponent<TriggerDiary>();
        other->SetEnabled(true);
        // Two steps inside give enter and stay; the two after the move give an exit and then
        // silence, hence "(-)".
        Step(2);
        other->GetTransform()->SetPosition({0, 50, 0});
        Step(2);
        other->SetEnabled(false);
        EXPECT_EQ(std::exchange(diary->notes, ""), "(-)");
        EXPECT_EQ(otherDiary->notes, "(-)");
    }
}

TEST_F(TriggersTest, DisablingGivesNoExitAndEnablingAFreshEnter) {
    const auto target = Ball({}, 1);
    Step();
    // Going inactive forgets the pair without an exit, so the next step notes a second enter where
    // a stay would otherwise follow.
    volume->GetSceneObject()->SetActive(false);
    volume->GetSceneObject()->SetActive(true);
    Step();
    // Destroy takes effect late enough for one more stay to be heard. The remaining steps add
    // nothing, because a destroyed collider gives no exit either.
    Destroy(target->GetSceneObject());
    Step(3);
    EXPECT_EQ(diary->notes, "((-");
}

TEST_F(TriggersTest, AListenerMayDestroyWhatIsStillToBeReported) {
    const auto first = Ball({}, 1);
    const auto second = Ball({}, 1);
    // Both balls overlap volume in the same step, so the second enter is still pending when the
    // first is delivered. It must be dropped, and neither ball may cause a stay or an exit in the
    // next step.
    diary->onEntered.Add([&](const Handle<Collider>& other) {
        EXPECT_EQ(other, first);
        DestroyImmediately(first->GetSceneObject());
        DestroyImmediately(second->GetSceneObject());
    });
    Step(2);
    EXPECT_EQ(diary->notes, "(");
}

TEST_F(TriggersTest, ObeyTheLayerMatrix) {
    Ball({}, 1)->GetSceneObject()->SetLayer(18);
    const auto matrix = Make<LayerMatrix>();
    // A row names a layer and the layers it ignores, so the ball on 18 and volume on 0 do not meet
    // until the empty matrix is applied. Were the row without effect, the two steps would give
    // "(-".
    matrix->rows = {{18, {0}}};
    matrix->Apply();
    Step();
    Make<LayerMatrix>()->Apply();
    Step();
    EXPECT_EQ(diary->notes, "(");
}

// A pair meets when both sides' contact layers admit the other's layer; one that either leaves out is not even tested.
TEST_F(TriggersTest, ContactLayersOfEitherSideKeepPairsFromThePass) {
    constexpr int OTHER_LAYER = 18;
    struct Case {
        const char* name;
        std::uint32_t volumeLayers;
        std::uint32_t otherLayers;
        bool meet;
    };
    const std::vector<Case> cases{
        {"both admit all", ~0u, ~0u, true},
        {"each admits the other's layer alone", 1u << OTHER_LAYER, 1u, true},
        {"the trigger leaves the other's layer out", ~(1u << OTHER_LAYER), ~0u, false},
        {"the other leaves the trigger's layer out", ~0u, ~1u, false},
    };
    for (const Case& each : cases) {
        // The centres are 0.5 apart and the radii add up to 0.75, so the balls overlap in each
        // case and only the masks decide.
        const auto other = Ball({0.5f, 0, 0}, 0.5f);
        other->GetSceneObject()->SetLayer(OTHER_LAYER);
        other->SetContactLayers(each.otherLayers);
        const auto otherDiary = other->GetSceneObject()->AddComponent<TriggerDiary>();
        volume->SetContactLayers(each.volumeLayers);
        const std::uint64_t before = Physics::TriggerPairsTested();
        Step();
        EXPECT_EQ(Physics::TriggerPairsTested() - before, each.meet ? 1u : 0u) << each.name;
        EXPECT_EQ(std::exchange(diary->notes, ""), each.meet ? "(" : "") << each.name;
        EXPECT_EQ(otherDiary->notes, each.meet ? "(" : "") << each.name;
        // The extra step and the clearing keep this case's pair out of the next one's count and
        // notes.
        DestroyImmediately(other->GetSceneObject());
        Step();
        diary->notes.clear();
    }

    // A resting pair hears the change of contact layers on either side.
    const auto other = Ball({0.5f, 0, 0}, 0.5f);
    other->GetSceneObject()->SetLayer(OTHER_LAYER);
    volume->SetContactLayers(~0u);
    Step(2);
    // Each change of mask takes one step to be heard: leaving out layer 0 gives an exit, admitting
    // all an enter, and a volume that admits only layer 0 drops layer 18 with another exit.
    other->SetContactLayers(~1u);
    Step();
    other->SetContactLayers(~0u);
    Step();
    volume->SetContactLayers(1u);
    Step();
    EXPECT_EQ(diary->notes, "(-)()");
}

TEST_F(TriggersTest, AQueryOnlyColliderMeetsNothingButQueriesFindIt) {
    const auto controller = SceneObject::Create()->AddComponent<CharacterController>();
    const auto controllerDiary = controller->GetSceneObject()->AddComponent<TriggerDiary>();
    const auto other = Ball({0.5f, 0, 0}, 0.5f);
    other->SetTrigger(true);
    other->SetQueryOnly(true);
    other->GetSceneObject()->SetLayer(18);
    const auto otherDiary = other->GetSceneObject()->AddComponent<TriggerDiary>();
    Step(2);
    EXPECT_EQ(diary->notes, "(-") << "the volume meets the controller alone";
    EXPECT_EQ(otherDiary->notes, "");
    EXPECT_EQ(std::exchange(controllerDiary->notes, ""), "(-");

    // The mask admits layer 18 alone, which keeps volume and the controller out of the result.
    // Since the target is a trigger, hitTriggers is needed as well.
    const auto hit =
        Physics::SphereCast(Ray({0.5f, 5, 0}, Vector3::Down()), 0.1f, 10, {.layerMask = 1 << 18, .hitTriggers = true});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, other);

    // A resting pair ends when one side becomes query-only, and starts again when it no longer is.
    volume->SetQueryOnly(true);
    Step();
    volume->SetQueryOnly(false);
    Step();
    EXPECT_EQ(diary->notes, "(-)(");
    EXPECT_EQ(controllerDiary->notes, ")(");
    EXPECT_EQ(otherDiary->notes, "");
}

// Pairs whose colliders rest are carried from step to step: whatever changes on either side is heard all the same.
TEST_F(TriggersTest, RestingPairsHearEveryChangeOfEitherSide) {
    const auto other = Ball({}, 1);
    const auto otherDiary = other->GetSceneObject()->AddComponent<TriggerDiary>();
    const auto matrix = Make<LayerMatrix>();
    // Only filled in here; it takes effect when a later change applies it, together with the move
    // of the other ball to layer 18.
    matrix->rows = {{18, {0}}};
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"the same pose set again", [&] { other->GetTransform()->SetPosition({}); }},
        {"the trigger flag cleared", [&] { volume->SetTrigger(false); }},
        {"the trigger flag set again", [&] { volume->SetTrigger(true); }},
        {"the other moved out", [&] { other->GetTransform()->SetPosition({0, 50, 0}); }},
        {"the other moved back", [&] { other->GetTransform()->SetPosition({}); }},
        {"the other's layer now ignored",
         [&] {
             other->GetSceneObject()->SetLayer(18);
             matrix->Apply();
         }},
        {"the layer matrix cleared", [&] { Make<LayerMatrix>()->Apply(); }},
        {"the trigger's shape moved away", [&] { volume->SetCenter({0, 50, 0}); }},
    };
    // The first entry covers the three opening steps, and entry index + 1 belongs to
    // changes[index], so a new change needs its own entry at the same place. Each change gets two
    // steps: "--" if the pair goes on, ")" if it ends, "(-" if it starts again.
    const std::vector<std::string> heard{"(--", "--", ")", "(-", ")", "(-", ")", "(-", ")"};

    Step(3);
    EXPECT_EQ(std::exchange(diary->notes, ""), heard[0]);
    EXPECT_EQ(std::exchange(otherDiary->notes, ""), heard[0]);
    for (std::size_t index = 0; index < changes.size(); ++index) {
        changes[index].second();
        Step(2);
        EXPECT_EQ(std::exchange(diary->notes, ""), heard[index + 1]) << changes[index].first;
        EXPECT_EQ(std::exchange(otherDiary->notes, ""), heard[index + 1]) << changes[index].first;
    }
}

TEST_F(TriggersTest, AStepThatSkipsWhatChangesNothingHearsWhatAFullStepHears) {
    // Each change is followed by two steps; what both sides heard over them, and how many pairs were tested.
    const auto run = [&](bool isSkipping) {
        // Runs the same script with skipping on or off. Both runs must begin alike, so everything
        // made here is destroyed at the end, volume is enabled again and skipping is switched back
        // on.
        Physics::StepTriggers().SetSkipping(isSkipping);
        const auto first = Ball({}, 0.5f);
        const auto second = Ball({}, 1);
        const auto firstDiary = first->GetSceneObject()->AddComponent<TriggerDiary>();
        const auto secondDiary = second->GetSceneObject()->AddComponent<TriggerDiary>();
        // A disabled trigger, whose copy enters the world a trigger without being made one.
        const auto pattern = Ball({}, 0.25f);
        pattern->SetTrigger(true);
        pattern->SetEnabled(false);
        Handle<SphereCollider> copy;
        const auto body = first->GetSceneObject()->AddComponent<PhysicsBody>();
        body->SetContinuous(true);
        body->SetUseGravity(false);
        const std::vector<std::function<void()>> changes{
            [&] { volume->SetEnabled(false); },
            [&] { body->SetVelocity({0, 0, 0.05f}); },
            [&] { second->SetTrigger(true); },
            [&] { second->SetTrigger(false); },
            [&] {
                second->SetEnabled(false);
                second->SetTrigger(true);
                second->SetEnabled(true);
            },
            [&] { second->SetEnabled(false); },
            [&] {
                second->SetTrigger(false);
                second->SetEnabled(true);
            },
            [&] { first->SetTrigger(true); },
            [&] { DestroyImmediately(first->GetSceneObject()); },
            [&] { second->SetTrigger(true); },
            [&] {
                copy = Instantiate(pattern);
                copy->SetEnabled(true);
            },
            [&] { copy->GetTransform()->SetPosition({0, 50, 0}); },
        };
        std::vector<std::string> heard;
        for (const auto& change : changes) {
            const std::uint64_t pairsBefore = Physics::TriggerPairsTested();
            change();
            Step(2);
            // The handle tests false once its object is destroyed, so "gone" replaces the first
            // diary from then on. The pair count is part of the text, so both runs must also test
            // equally many pairs.
            heard.push_back((firstDiary ? std::exchange(firstDiary->notes, "") : "gone") + " " +
                            std::exchange(secondDiary->notes, "") + " " +
                            std::to_string(Physics::TriggerPairsTested() - pairsBefore));
        }
        DestroyImmediately(second->GetSceneObject());
        DestroyImmediately(copy->GetSceneObject());
        DestroyImmediately(pattern->GetSceneObject());
        volume->SetEnabled(true);
        Step(2);
        Physics::StepTriggers().SetSkipping(true);
        return heard;
    };

    const std::vector<std::string> skipping = run(true);
    const std::vector<std::string> searching = run(false);
    EXPECT_EQ(skipping, searching);
    // Equality alone would hold if both runs heard nothing, so the changes that must start a pair
    // are pinned too. The first five characters are both diaries without the count.
    EXPECT_EQ(skipping.at(2).substr(0, 5), "(- (-");
    EXPECT_EQ(skipping.at(4).substr(0, 5), "(- (-");
    EXPECT_EQ(skipping.at(7).substr(0, 5), "(- (-");
}

TEST_F(TriggersTest, OnlyAContinuousProjectileMeetsAThinWall) {
    const auto body = SceneObject::Create("Bullet")->AddComponent<PhysicsBody>();
    // The ball has no body of its own and is carried by the bullet, while its diary stays on the
    // ball's object.
    volume->GetTransform()->SetParent(body->GetTransform());
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 160});
    Block(Build::Mesh, {0, 0, 15}, {9, 9, 0.01f});
    Block(Build::Mesh, {0, 0, 45}, {9, 9, 0.01f});
    Block(Build::Box, {0, 0, 75}, {9, 9, 0.01f});
    // At 160 a step covers 10 units, so the ball rests at 10, 20 and 30 and jumps over the wall at
    // 15 unnoticed.
    Step(3);
    EXPECT_EQ(diary->notes, "");
    body->SetContinuous(true);
    // Now the path between rests counts: 40 to 50 crosses the wall at 45 and 70 to 80 the one at
    // 75. Each is entered in that step and left in the next, and seven steps from 30 end at 100.
    Step(7);
    EXPECT_EQ(diary->notes, "()()");
    EXPECT_TRUE(IsNear(volume->GetTransform()->Position(), {0, 0, 100}));
}

// What a body carried a collider through in a step counts in that step alone, also for a collider that was disabled
// before the next: enabled again where it rests, it has passed through nothing.
TEST_F(TriggersTest, ACarriedColliderEnabledAgainHasNotMoved) {
    const auto body = SceneObject::Create("Bullet")->AddComponent<PhysicsBody>();
    volume->GetTransform()->SetParent(body->GetTransform());
    body->SetUseGravity(false);
    body->SetContinuous(true);
    body->SetVelocity({0, 0, 160});
    Block(Build::Mesh, {0, 0, 15}, {9, 9, 0.01f});
    // The second step goes from 10 to 20 and crosses the wall at 15, which gives the one enter.
    Step(2);
    ASSERT_EQ(diary->notes, "(");
    volume->SetEnabled(false);
    body->SetVelocity({});
    Step();
    // If the path from 10 to 20 were still remembered, the wall would be entered a second time
    // here.
    volume->SetEnabled(true);
    Step(2);
    EXPECT_EQ(diary->notes, "(");
    EXPECT_TRUE(IsNear(volume->GetTransform()->Position(), {0, 0, 20}));
}

TEST_F(TriggersTest, BodiesTakeAForceForOneStepAndSleep) {
    const auto body = volume->GetSceneObject()->AddComponent<PhysicsBody>();
    body->SetConstraints(BodyConstraints::FREEZE_POSITION_Y);
    // A force of 32 over one step of 0.0625 gives a speed of 2; if it lasted all eight steps, the
    // speed would be 16. Moving 0.125 per step, the body reaches x = 1. The frozen axis keeps
    // gravity out of the result.
    body->AddForce({32, 0, 0});
    Step(8);
    EXPECT_EQ(body->Velocity(), Vector3(2, 0, 0));
    body->Sleep();
    // Freed to fall, the body must still not move: first because it sleeps, then because it is
    // kinematic.
    body->SetConstraints(0);
    Step(8);
    body->WakeUp();
    body->SetKinematic(true);
    Step(8);
    EXPECT_EQ(body->GetTransform()->Position(), Vector3(1, 0, 0));
    body->SetKinematic(false);
    // Sixteen steps make one second, so the velocity equals gravity. The earlier sideways speed of
    // 2 must be gone by then.
    Step(16);
    EXPECT_TRUE(IsNear(body->Velocity(), Physics::GRAVITY));
}

TEST_F(TriggersTest, BodiesThatLeaveInAnyOrderLeaveTheOthersMovingAndComeBackWhenEnabled) {
    // Bodies that already exist are counted first, so the checks rest on the difference alone.
    const std::size_t before = PhysicsBody::All().size();
    std::vector<Handle<PhysicsBody>> bodies;
    for (int i = 0; i < 5; ++i) {
        bodies.push_back(SceneObject::Create("Body")->AddComponent<PhysicsBody>());
        bodies.back()->SetUseGravity(false);
        bodies.back()->SetVelocity({16, 0, 0});
    }
    // Bodies leave by three routes, from the front, the middle and the end of the list, so that
    // removing one is shown not to disturb the others.
    bodies[0]->SetEnabled(false);
    bodies[2]->GetSceneObject()->SetActive(false);
    DestroyImmediately(bodies[4]->GetSceneObject());
    EXPECT_EQ(PhysicsBody::All().size(), before + 2);
    Step();
    for (const int moving : {1, 3})
        EXPECT_EQ(bodies[static_cast<std::size_t>(moving)]->GetTransform()->Position(), Vector3(1, 0, 0)) << moving;
    for (const int still : {0, 2})
        EXPECT_EQ(bodies[static_cast<std::size_t>(still)]->GetTransform()->Position(), Vector3()) << still;
    // The two pairs swap roles. Bodies 0 and 2 move 1 with the velocity they were given before
    // they left, while 1 and 3 stay where the first step took them, so all four end at x = 1.
    bodies[0]->SetEnabled(true);
    bodies[3]->SetEnabled(false);
    bodies[1]->SetEnabled(false);
    bodies[2]->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(PhysicsBody::All().size(), before + 2);
    EXPECT_EQ(bodies[0]->GetTransform()->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(bodies[1]->GetTransform()->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(bodies[2]->GetTransform()->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(bodies[3]->GetTransform()->Position(), Vector3(1, 0, 0));
}

} // namespace
} // namespace Engine::Scenery
