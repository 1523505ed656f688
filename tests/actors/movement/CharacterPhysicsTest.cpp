#include "actors/movement/CharacterPhysics.h"
#include "actors/character/Character.h"
#include "actors/movement/LookDirection.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Velk {
namespace {

using namespace Testing;

/// A character standing on a wide floor whose top is at height 0, moved each frame by what the test wants.
struct CharacterPhysicsTest : testing::Test {
    CharacterPhysicsTest() {
        const Handle<SceneObject> floor = SceneObject::Create("Floor");
        floor->SetLayer(LayerDefine::Ground);
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        const Handle<SceneObject> actor = SceneObject::Create("Actor");
        actor->SetLayer(LayerDefine::Player);
        controller = actor->AddComponent<CharacterController>();
        controller->SetCenter({0, 1, 0});
        controller->SetRadius(0.4f);
        controller->SetHeight(2);
        character = actor->AddComponent<Character>();
        character->InitFields();
        character->Physics()->Initialize(controller);
    }

    void Place(Vector3 position) { character->Physics()->SetPosition(position); }

    /// Moves every frame for that long, and answers where the character ended.
    Vector3 Move(Vector3 perSecond, double seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            Vector3 step = perSecond / 60.0f;
            character->Physics()->CalcMove(*character, step);
        }
        return character->GetTransform()->Position();
    }

    Handle<CharacterController> controller;
    Handle<Character> character;
};

TEST_F(CharacterPhysicsTest, MovesAndFalls) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 perSecond;
        double seconds;
        Vector3 end;
        bool grounded;
    };
    const Case cases[] = {
        {"standing still", {0, 0, 0}, {}, 0.5, {0, 0, 0}, true},
        {"walking on the floor", {0, 0, 0}, {3, 0, 0}, 1, {3, 0, 0}, true},
        {"a wanted fall is projected on the floor", {0, 0, 0}, {0, -5, 2}, 1, {0, 0, 2}, true},
        {"falling from 5 lands within half a second", {0, 5, 0}, {}, 0.5, {0, 0, 0}, true},
        {"falling while moving keeps the move", {0, 5, 0}, {2, 0, 0}, 1, {2, 0, 0}, true},
    };
    for (const Case& c : cases) {
        Place(c.start);
        character->Physics()->SetVelocity({});
        const Vector3 end = Move(c.perSecond, c.seconds);
        EXPECT_TRUE(IsNear(end, c.end, 0.15f)) << c.name << ": " << end.x << " " << end.y << " " << end.z;
        EXPECT_EQ(character->Physics()->IsGrounded, c.grounded) << c.name;
    }
}

TEST_F(CharacterPhysicsTest, RisingOrOverNothingIsAirborneAtTheNoGroundHeight) {
    Place({0, 0, 0});
    character->Physics()->SetVelocity({0, 10, 0});
    character->Physics()->TestGround({0, 0, 0});
    EXPECT_FALSE(character->Physics()->IsGrounded);
    EXPECT_EQ(character->Physics()->HeightFromGround, 3);
    character->Physics()->SetVelocity({});
    character->Physics()->TestGround({500, 0, 500});
    EXPECT_EQ(character->Physics()->HeightFromGround, 3) << "beyond the floor";
}

TEST_F(CharacterPhysicsTest, ANotANumberDisplacementMovesNothing) {
    Place({0, 0, 0});
    RunFrames(1);
    Vector3 step(std::nanf(""), 0, std::nanf(""));
    character->Physics()->CalcMove(*character, step);
    EXPECT_EQ(step, Vector3());
    EXPECT_TRUE(IsNear(character->GetTransform()->Position(), {0, 0, 0}, 0.01f));
}

TEST_F(CharacterPhysicsTest, FallingOutOfTheWorldAsksForASafePlace) {
    int asked = 0;
    character->Physics()->onReturnToSafe.Add(character, [&asked] { ++asked; });
    Place({1000, -1001, 0});
    Move({}, 0.05);
    EXPECT_GT(asked, 0);
}

TEST(LookDirectionTest, TheFullTurnTowardADirection) {
    struct Case {
        Vector3 to;
        Quaternion turn;
    };
    const float half = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, 0, 1}},
        {{1, 0, 0}, {0, half, 0, half}},
        {{-1, 0, 0}, {0, -half, 0, half}},
        {{0, 0, -1}, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion turn = LookDirection::FullTurn({0, 0, 1}, c.to);
        EXPECT_NEAR(turn.y, c.turn.y, 1e-5f) << c.to.x << " " << c.to.z;
        EXPECT_NEAR(turn.w, c.turn.w, 1e-5f) << c.to.x << " " << c.to.z;
        EXPECT_TRUE(IsNear(turn * Vector3::Forward(), c.to, 1e-4f));
    }
}

TEST(LookDirectionTest, ALimitedTurnOfAQuarterTakesHalfASecondAtPiRadiansASecond) {
    const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
    character->InitFields();
    const Ptr<LookDirection> look = character->Look();
    look->EnableLimit = true;
    look->SetDirection({1, 0, 0}, false);
    int frames = 0;
    while (frames < 120) {
        RunFrames(1);
        look->Update();
        const Handle<Transform> root = character->GetTransform();
        root->SetLocalRotation(root->LocalRotation() * look->GetDeltaRotation());
        ++frames;
        if (IsNear(root->Forward(), {1, 0, 0}, 1e-3f))
            break;
    }
    EXPECT_NEAR(frames, 30, 1);
}

TEST(LookDirectionTest, ADirectionTooShortKeepsThePreviousOne) {
    const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
    character->InitFields();
    character->Look()->SetDirection({1, 5, 0}, false);
    character->Look()->SetDirection({0.001f, 0, 0.001f}, false);
    EXPECT_TRUE(IsNear(character->Look()->GetDirection(), {1, 0, 0}, 1e-6f));
}

} // namespace
} // namespace Velk
