#include "actors/movement/CharacterPhysics.h"
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/GroundProjection.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/ObjectOffsetModule.h"
#include "actors/movement/RootMotion.h"
#include "actors/movement/Speed.h"
#include "actors/targeting/Targeting.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/format/Format.h"
#include "engine/math/Floats4.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"
#include "ingame/map/MapManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/services/Records.h"

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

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

    /// A block whose top is 5 high beside the origin, across x from 4 to 12 and 8 deep about `z`, that is not
    /// ground: the ground test sees through it, but the controller stands on it.
    void Ledge(float z) {
        const Handle<SceneObject> ledge = SceneObject::Create("NoGround");
        ledge->SetLayer(LayerDefine::Water);
        ledge->GetTransform()->SetPosition({8, 2.5f, z});
        ledge->AddComponent<BoxCollider>()->SetSize({8, 5, 8});
    }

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

/// A slope steeper than the controller's limit of 45 degrees, rising from the floor; its level line runs along z.
struct SteepSlope {
    explicit SteepSlope(float degrees = 60) : rotation(Quaternion::Euler({0, 0, -degrees})) {
        const Handle<SceneObject> slope = SceneObject::Create("Slope");
        slope->SetLayer(LayerDefine::Ground);
        slope->GetTransform()->SetRotation(rotation);
        slope->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        normal = rotation * Vector3::Up();
        downhill = Vector3(normal.x, 0, normal.z).Normalized();
        level = Vector3(normal.z, 0, -normal.x).Normalized();
    }

    /// Feet at that height on the slope's face, the capsule just clear of it.
    Vector3 FeetAt(float height) const {
        const Vector3 face = normal * 0.5f;
        Vector3 uphill = Vector3::Cross(level, normal).Normalized();
        if (uphill.y < 0)
            uphill = uphill * -1.0f;
        const Vector3 onFace = face + uphill * ((height - face.y) / uphill.y);
        return onFace + Vector3::Up() * 0.45f;
    }

    Quaternion rotation;
    Vector3 normal;
    Vector3 downhill;
    Vector3 level;
};

TEST_F(CharacterPhysicsTest, OnGroundSteeperThanTheLimitOnlyTheLevelPartOfAMoveIsKeptAndTheCharacterSlidesDown) {
    const SteepSlope slope;
    struct Case {
        const char* name;
        bool grounded;
        Vector3 perSecond;
        float level;
    };
    const Case cases[] = {
        {"grounded, standing", true, {}, 0},
        {"grounded, wanting uphill", true, slope.downhill * -6.0f, 0},
        {"grounded, wanting along the level line", true, slope.level * 2.0f, 1},
        {"grounded, wanting downhill and down", true, slope.downhill * 6.0f + Vector3(0, -6, 0), 0},
        {"airborne over it", false, {}, 0},
    };
    for (const Case& c : cases) {
        const Vector3 start = slope.FeetAt(4);
        Place(start);
        character->Physics()->SetVelocity({});
        character->Physics()->IsGrounded = c.grounded;
        RunFrames(1);
        Vector3 first = c.perSecond / 60.0f;
        character->Physics()->CalcMove(*character, first);
        EXPECT_TRUE(character->Physics()->IsSlideSlope()) << c.name;
        EXPECT_NEAR(Vector3::Dot(first, slope.downhill),
                    Vector3::Dot(character->Physics()->Velocity(), slope.downhill) / 60, 1e-4f)
            << c.name << ": on the first frame only the slide's own velocity moves it downhill";
        int airborneOnTheSlope = 0;
        bool landedOnTheSlope = false;
        for (int frame = 1; frame < 30; ++frame) {
            const bool wasGrounded = character->Physics()->IsGrounded;
            RunFrames(1);
            Vector3 step = c.perSecond / 60.0f;
            character->Physics()->CalcMove(*character, step);
            if (character->Physics()->IsSlideSlope()) {
                airborneOnTheSlope += character->Physics()->IsGrounded ? 0 : 1;
                landedOnTheSlope |= !wasGrounded && character->Physics()->IsGrounded;
            }
        }
        const Vector3 moved = character->GetTransform()->Position() - start;
        EXPECT_LT(moved.y, -1.5f) << c.name << ": it came down the slope";
        EXPECT_GT(Vector3::Dot(moved, slope.downhill), 0.8f) << c.name;
        EXPECT_NEAR(Vector3::Dot(moved, slope.level), c.level, 0.1f) << c.name;
        EXPECT_FALSE(landedOnTheSlope) << c.name << ": an airborne character does not land on steep ground";
        if (!c.grounded)
            EXPECT_GT(airborneOnTheSlope, 0) << c.name;
    }
}

TEST_F(CharacterPhysicsTest, OnTheFloorAtTheFootOfASteepSlopeTheSlideEndsAndTheCharacterLands) {
    const SteepSlope slope;
    Place(slope.FeetAt(4));
    character->Physics()->SetVelocity({});
    int landings = 0;
    character->Physics()->onGrounded.Add(character, [&landings] { ++landings; });
    Move({}, 2);
    EXPECT_GE(landings, 1);
    EXPECT_TRUE(character->Physics()->IsGrounded);
    EXPECT_FALSE(character->Physics()->IsSlideSlope());
    EXPECT_NEAR(character->GetTransform()->Position().y, 0, 0.1f);
}

TEST_F(CharacterPhysicsTest, StuckInTheAirItIsNudgedTowardWhereItLastStoodUntilItFallsFree) {
    Ledge(0);
    Place({0, 0, 0});
    Move({}, 0.1);
    ASSERT_TRUE(character->Physics()->IsGrounded);

    Place({6, 5.05f, 0});
    Move({}, 2.0 / 60);
    EXPECT_FALSE(character->Physics()->IsGrounded);
    EXPECT_EQ(controller->Velocity(), Vector3()) << "held up by what is not ground";
    EXPECT_LT(character->Physics()->Velocity().x, 0) << "nudged toward the last grounded spot, at -x";
    Move({}, 0.1);
    const float nudged = character->Physics()->Velocity().x;
    Move({}, 0.5);
    EXPECT_EQ(character->Physics()->Velocity().x, nudged) << "once it moves it is no longer stuck";
    EXPECT_LT(character->GetTransform()->Position().x, 6);
    Move({}, 1.5);
    EXPECT_TRUE(character->Physics()->IsGrounded);
    EXPECT_LT(character->GetTransform()->Position().x, 4) << "off the top it stood on";
    EXPECT_NEAR(character->GetTransform()->Position().y, 0, 0.1f);
}

// Stuck in the air, the nudge is the unit way, to the bit, from where it is to the spot its last grounded test stood
// on, raised to the height that the ground test casts from (half a unit above the feet).
TEST_F(CharacterPhysicsTest, StuckInTheAirItsNudgeIsTheWayToTheRaisedSpotItLastStoodOn) {
    Ledge(0);
    Place({0, 0, 0});
    Move({}, 0.1);
    const Vector3 stood = character->GetTransform()->Position();
    Move({}, 1.0 / 60);
    ASSERT_TRUE(character->Physics()->IsGrounded);
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    ASSERT_EQ(bits(character->GetTransform()->Position().x), bits(stood.x)) << "standing still";
    ASSERT_EQ(bits(character->GetTransform()->Position().y), bits(stood.y)) << "standing still";

    // Placed off it at an angle, so that the way has parts along both x and z.
    Place({6, 5.05f, 1.5f});
    Move({}, 2.0 / 60);
    ASSERT_EQ(controller->Velocity(), Vector3()) << "held up by what is not ground";
    const Vector3 before = character->Physics()->Velocity();
    const Vector3 at = character->GetTransform()->Position();
    Move({}, 1.0 / 60);
    const Vector3 way = (stood + Vector3(0, 0.5f, 0) - at).Normalized();
    const Vector3 after = character->Physics()->Velocity();
    EXPECT_EQ(bits(after.x), bits(before.x + way.x));
    EXPECT_EQ(bits(after.z), bits(before.z + way.z));
    EXPECT_LT(after.z, 0) << "nudged back toward z 0";
}

// The spot it last stood on is where its walk last took it: stuck in the air after a walk, it is nudged back along
// the way it came from no farther than a step.
TEST_F(CharacterPhysicsTest, StuckInTheAirAfterAWalkItIsNudgedTowardWhereTheWalkLastStood) {
    Ledge(3);
    Place({0, 0, 0});
    Move({}, 0.1);
    const Vector3 walked = Move({0, 0, 3}, 1);
    ASSERT_TRUE(character->Physics()->IsGrounded);
    ASSERT_GT(walked.z, 2.5f);

    Place({6, 5.05f, walked.z});
    Move({}, 2.0 / 60);
    ASSERT_FALSE(character->Physics()->IsGrounded);
    const Vector3 nudge = character->Physics()->Velocity();
    EXPECT_LT(nudge.x, 0);
    EXPECT_NEAR(nudge.z, 0, 0.02f) << "toward where the walk ended, not where it began";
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

// Placed for a move from over nothing onto the floor, the character stands there grounded, and queries find it
// there, by the end of the frame: whether its move ran after the placement or no move came.
TEST_F(CharacterPhysicsTest, APlacementForAMoveIsGroundedAndSeenThereByTheEndOfTheFrameMovedOrNot) {
    const auto foundAt = [](float x) {
        const std::optional<RaycastHit> hit =
            Engine::Physics::Raycast(Ray({x, 5, 0}, Vector3::Down()), 10, {.layerMask = 1 << LayerDefine::Player});
        return hit && hit->collider && hit->collider->GetSceneObject()->Name() == "Actor";
    };
    for (const bool moved : {true, false}) {
        Place({500, 0, 500});
        ASSERT_FALSE(character->Physics()->IsGrounded);
        ASSERT_FALSE(foundAt(3));
        character->Physics()->PlaceForMove({3, 0, 0});
        if (moved) {
            Vector3 still;
            character->Physics()->CalcMove(*character, still);
        }
        RunFrames(1);
        const std::string_view how = moved ? "moved" : "not moved";
        EXPECT_TRUE(IsNear(character->GetTransform()->Position(), {3, 0, 0}, 0.1f)) << how;
        EXPECT_TRUE(character->Physics()->IsGrounded) << how;
        EXPECT_TRUE(foundAt(3)) << how;
        EXPECT_FALSE(foundAt(500)) << how << ": not where it was";
    }
}

// Right after the move that follows a placement, before any sync of the frame, queries find the controller and a box
// that the character carries where they are: whether the move went somewhere, came to nothing or was of an unbounded
// length, which the controller does not make, as it does not make a finite one whose square overflows.
TEST_F(CharacterPhysicsTest, RightAfterAPlacedMoveQueriesFindTheControllerAndWhatItCarriesWhereTheyAre) {
    const Handle<SceneObject> carried = SceneObject::Create("Carried", character->GetTransform());
    carried->SetLayer(LayerDefine::Enemy);
    carried->GetTransform()->SetLocalPosition({0, 1, 0});
    carried->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    const auto found = [](const Vector3& at, int layer) -> std::string {
        const std::optional<RaycastHit> hit =
            Engine::Physics::Raycast(Ray(at + Vector3(0, 5, 0), Vector3::Down()), 10, {.layerMask = 1 << layer});
        return hit && hit->collider ? hit->collider->GetSceneObject()->Name() : "nothing";
    };
    const float INFINITE = std::numeric_limits<float>::infinity();
    const struct {
        std::string_view name;
        Vector3 step;
    } moves[] = {
        {"a step across", {0.5f, 0, 0}},
        {"no step", {}},
        {"an unbounded step", {INFINITE, 0, 0}},
        {"a step whose length overflows", {3e19f, 0, 0}},
    };
    // Without gravity or a velocity, a frame adds nothing to the step.
    character->Physics()->enableGravity = false;
    for (const auto& [name, step] : moves) {
        Place({500, 0, 500});
        character->Physics()->SetVelocity({});
        RunFrames(1);
        character->Physics()->PlaceForMove({3, 0, 0});
        Vector3 moved = step;
        character->Physics()->CalcMove(*character, moved);
        const Vector3 at = character->GetTransform()->Position();
        EXPECT_NE(at.x, 500) << name;
        EXPECT_EQ(found(at, LayerDefine::Player), "Actor") << name;
        EXPECT_EQ(found(carried->GetTransform()->Position(), LayerDefine::Enemy), "Carried") << name;
    }
}

// Physics placed for a move and dropped before the frame ends is passed over; those placed before and after it, or
// dropped by their own landing, are still finished.
TEST_F(CharacterPhysicsTest, APlacementDroppedBeforeTheFrameEndsIsPassedOverAndTheOthersAreFinished) {
    const auto makeOne = [](std::string_view name, float x) {
        const Handle<SceneObject> actor = SceneObject::Create(std::string(name));
        actor->SetLayer(LayerDefine::Player);
        const Handle<CharacterController> own = actor->AddComponent<CharacterController>();
        own->SetCenter({0, 1, 0});
        own->SetRadius(0.4f);
        own->SetHeight(2);
        Ptr<CharacterPhysics> physics = Make<CharacterPhysics>();
        physics->Initialize(own);
        physics->SetPosition({500, 0, x});
        return physics;
    };
    Ptr<CharacterPhysics> before = makeOne("Before", 0);
    Ptr<CharacterPhysics> dropped = makeOne("Dropped", 3);
    Ptr<CharacterPhysics> landing = makeOne("Landing", 6);
    const Ptr<CharacterPhysics> after = makeOne("After", 9);
    RunFrames(1);
    ASSERT_FALSE(before->IsGrounded);
    bool landed = false;
    landing->onGrounded.Add(landing, [&] {
        landed = true;
        landing.Reset();
    });
    before->PlaceForMove({0, 0, 0});
    dropped->PlaceForMove({0, 0, 3});
    landing->PlaceForMove({0, 0, 6});
    after->PlaceForMove({0, 0, 9});
    const Weak<CharacterPhysics> gone(dropped);
    dropped.Reset();
    ASSERT_FALSE(gone) << "nothing else keeps it";
    RunFrames(1);
    EXPECT_TRUE(before->IsGrounded);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(landing);
    EXPECT_TRUE(after->IsGrounded);
}

// A crowd placed for moves, more of them than the list of placements holds in place, is finished whole by the end of
// the frame, but for those dropped before it ends, from the first part of the list and from the part after it: those
// that moved after their placements as well as those that did not, whatever the order.
TEST_F(CharacterPhysicsTest, ACrowdPlacedForMovesIsFinishedWholeButForThoseDroppedBeforeTheFrameEnds) {
    constexpr int COUNT = 45;
    std::vector<Ptr<CharacterPhysics>> crowd;
    for (int each = 0; each < COUNT; ++each) {
        const Handle<SceneObject> actor = SceneObject::Create(Format("Walker {0}", each));
        actor->SetLayer(LayerDefine::Player);
        const Handle<CharacterController> own = actor->AddComponent<CharacterController>();
        own->SetCenter({0, 1, 0});
        own->SetRadius(0.2f);
        own->SetHeight(2);
        crowd.push_back(Make<CharacterPhysics>());
        crowd.back()->Initialize(own);
        crowd.back()->SetPosition({500, 0, static_cast<float>(each)});
    }
    RunFrames(1);
    for (int each = 0; each < COUNT; ++each) {
        ASSERT_FALSE(crowd[each]->IsGrounded) << each;
        crowd[each]->PlaceForMove({-4 + 0.2f * static_cast<float>(each), 0, 0});
        if (each % 3 == 0) {
            Vector3 still;
            crowd[each]->CalcMove(*character, still);
        }
    }
    const int dropped[] = {3, 40};
    for (const int each : dropped)
        crowd[each].Reset();
    RunFrames(1);
    for (int each = 0; each < COUNT; ++each)
        if (crowd[each])
            EXPECT_TRUE(crowd[each]->IsGrounded) << each;
}

// The ground test sizes its cast by the controller's scale along its right, which it keeps while the controller's
// rotation and axes stay: after each change below it finds the height that a physics testing there the first time
// finds.
TEST_F(CharacterPhysicsTest, TheGroundTestsKeptScaleFollowsEveryChangeOfTheControllersRotationAndAxes) {
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    const Handle<SceneObject> actor = SceneObject::Create("Scaled", parent->GetTransform());
    actor->SetLayer(LayerDefine::Player);
    const Handle<CharacterController> own = actor->AddComponent<CharacterController>();
    own->SetCenter({0, 1, 0});
    own->SetRadius(0.4f);
    own->SetHeight(2);
    own->SetSkinWidth(0.25f);
    const Ptr<CharacterPhysics> kept = Make<CharacterPhysics>();
    kept->Initialize(own);
    const Handle<Transform> self = actor->GetTransform();
    const Handle<Transform> above = parent->GetTransform();
    const struct {
        std::string_view change;
        std::function<void()> make;
    } changes[] = {
        {"none", [] {}},
        {"its own scale", [&] { self->SetLocalScale({2, 2, 2}); }},
        {"its parent's scale across", [&] { above->SetLocalScale({0.5f, 1, 1}); }},
        {"turned a quarter under that parent", [&] { self->SetLocalEulerAngles({0, 90, 0}); }},
        {"its parent turned back", [&] { above->SetLocalEulerAngles({0, -90, 0}); }},
        {"its own scale along its right alone", [&] { self->SetLocalScale({3, 2, 2}); }},
        {"tilted", [&] { self->SetLocalEulerAngles({0, 90, 30}); }},
        {"its parent's scale back", [&] { above->SetLocalScale({1, 1, 1}); }},
        {"moved only", [&] { self->SetLocalPosition({1, 0.3f, 2}); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const Vector3 at = self->Position();
        kept->TestGround(at);
        const Ptr<CharacterPhysics> fresh = Make<CharacterPhysics>();
        fresh->Initialize(own);
        fresh->TestGround(at);
        EXPECT_EQ(kept->HeightFromGround, fresh->HeightFromGround) << change;
        EXPECT_LT(fresh->HeightFromGround, 3) << change << ": the floor is found";
    }
}

// A ground test made again and again, as a character's move makes it, ends as a fresh test from the same state does,
// to the bit: standing and walking on the floor, from heights a float or two apart in turn, grounded from elsewhere,
// rising, onto a step and back, with a wider radius, beyond the floor and back, from high enough to fall short of it
// in turn with standing on it, and scaled, turned and back.
TEST_F(CharacterPhysicsTest, AGroundTestMadeAgainEndsAsAFreshTestDoes) {
    const Handle<SceneObject> step = SceneObject::Create("Step");
    step->SetLayer(LayerDefine::Ground);
    step->GetTransform()->SetPosition({3, 0.15f, 0});
    step->AddComponent<BoxCollider>()->SetSize({1, 0.3f, 1});
    Engine::Physics::SyncTransforms();
    const Ptr<CharacterPhysics>& kept = character->Physics();
    const float standing = controller->SkinWidth();
    // High enough that the cast starts a float or two higher.
    const float aFloatHigher = standing + 1e-7f;
    // High enough that the cast ends short of the floor, within the margin of its leaf. Far from the step, the region
    // walked about a standing test holds this cast too, and so the two repeat there in turn.
    const float fallingShort = 3.1f;
    const struct {
        std::string_view name;
        std::function<void()> make;
        Vector3 at;
    } tests[] = {
        {"standing", [] {}, {0, standing, 0}},
        {"standing again", [] {}, {0, standing, 0}},
        {"standing once more", [] {}, {0, standing, 0}},
        {"a pace on", [] {}, {0.05f, standing, 0.02f}},
        {"another", [] {}, {0.1f, standing, 0.04f}},
        {"a float higher", [] {}, {0.15f, aFloatHigher, 0.06f}},
        {"back down", [] {}, {0.2f, standing, 0.08f}},
        {"a float higher again", [] {}, {0.25f, aFloatHigher, 0.1f}},
        {"and again", [] {}, {0.3f, aFloatHigher, 0.12f}},
        {"ungrounded from elsewhere", [&] { kept->IsGrounded = false; }, {0.35f, aFloatHigher, 0.14f}},
        {"on", [] {}, {0.4f, aFloatHigher, 0.16f}},
        {"rising", [&] { kept->SetVelocity({0, 5, 0}); }, {0.45f, aFloatHigher, 0.18f}},
        {"rising no more", [&] { kept->SetVelocity({}); }, {0.5f, aFloatHigher, 0.2f}},
        {"on again", [] {}, {0.55f, aFloatHigher, 0.22f}},
        {"onto the step", [] {}, {3, 0.3f + standing, 0}},
        {"on the step", [] {}, {3.05f, 0.3f + standing, 0}},
        {"back on the floor", [] {}, {0.6f, aFloatHigher, 0.24f}},
        {"on it", [] {}, {0.65f, aFloatHigher, 0.26f}},
        {"with a wider radius", [&] { controller->SetRadius(0.5f); }, {0.7f, aFloatHigher, 0.28f}},
        {"on with it", [] {}, {0.75f, aFloatHigher, 0.3f}},
        {"beyond the floor", [] {}, {150, standing, 0}},
        {"back on it", [] {}, {0.8f, standing, 0.32f}},
        {"on it once more", [] {}, {0.85f, standing, 0.34f}},
        {"standing far from the step", [] {}, {-20, standing, -20}},
        {"high over it, the cast falling short", [] {}, {-20, fallingShort, -20}},
        {"standing there again", [] {}, {-20, standing, -20}},
        {"standing on", [] {}, {-20, standing, -20}},
        {"high over it again", [] {}, {-20, fallingShort, -20}},
        {"scaled wider", [&] { controller->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f}); }, {1, standing, 0.4f}},
        {"on, scaled", [] {}, {1.05f, standing, 0.42f}},
        {"turned",
         [&] { controller->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 30, 0)); },
         {1.1f, standing, 0.44f}},
        {"on, turned", [] {}, {1.15f, standing, 0.46f}},
        {"scaled back",
         [&] {
             controller->GetTransform()->SetLocalScale(Vector3::One());
             controller->GetTransform()->SetLocalRotation(Quaternion::Identity());
         },
         {1.2f, standing, 0.48f}},
        {"on, unscaled", [] {}, {1.25f, standing, 0.5f}},
    };
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    int grounded = 0;
    for (const auto& [name, make, at] : tests) {
        make();
        const Ptr<CharacterPhysics> fresh = Make<CharacterPhysics>();
        fresh->Initialize(controller);
        fresh->SetVelocity(kept->Velocity());
        fresh->IsGrounded = kept->IsGrounded;
        kept->TestGround(at);
        fresh->TestGround(at);
        EXPECT_EQ(bits(kept->HeightFromGround), bits(fresh->HeightFromGround)) << name;
        EXPECT_EQ(bits(kept->HitGroundHeight()), bits(fresh->HitGroundHeight())) << name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bits(kept->HitNormal()[i]), bits(fresh->HitNormal()[i])) << name << ", normal " << i;
        EXPECT_EQ(kept->IsSlideSlope(), fresh->IsSlideSlope()) << name;
        EXPECT_EQ(kept->IsGrounded, fresh->IsGrounded) << name;
        grounded += kept->IsGrounded ? 1 : 0;
    }
    EXPECT_GT(grounded, 15);
}

// A character's frame followed through its physics turns the root by the look's turn while the character is on and by
// none while it is off, to the bit as turning the root by the product does, and leaves the look's turn as it was. The
// look is sent a new way each frame, so that each frame has a turn of its own to take or to leave.
TEST_F(CharacterPhysicsTest, AFollowedFrameTurnsTheRootByTheLookOnlyWhileTheCharacterIsOn) {
    Place({0, 0, 0});
    ASSERT_FALSE(character->GetSequencePlayer()->isPlaying());
    const Ptr<LookDirection>& look = character->Look();
    const Handle<Transform> expected = SceneObject::Create("Expected")->GetTransform();
    expected->SetLocalRotation(character->RootTransform()->LocalRotation());
    const Vector3 ways[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    const bool ons[] = {true, false, false, true, false, true, true, false};
    const auto same = [](const Quaternion& a, const Quaternion& b) {
        return Engine::SameBits<sizeof(Quaternion)>(&a, &b);
    };
    for (std::size_t frame = 0; frame < std::size(ons); ++frame) {
        const bool on = ons[frame];
        character->SetEnabled(on);
        look->SetDirection(ways[frame % std::size(ways)], true);
        look->Update();
        const Quaternion lookTurn = look->GetDeltaRotation();
        ASSERT_FALSE(same(lookTurn, Quaternion::Identity())) << "frame " << frame;
        character->Physics()->FollowRootMotion(*character);
        expected->SetLocalRotation(expected->LocalRotation() * (on ? lookTurn : Quaternion::Identity()));
        const Quaternion& root = character->RootTransform()->LocalRotation();
        EXPECT_TRUE(same(root, expected->LocalRotation())) << (on ? "on" : "off") << ", frame " << frame << ": "
                                                           << root.x << " " << root.y << " " << root.z << " " << root.w;
        EXPECT_TRUE(same(look->GetDeltaRotation(), lookTurn)) << "frame " << frame;
    }
    character->SetEnabled(true);
}

TEST_F(CharacterPhysicsTest, WhileItsOffsetModuleTurnsTheModelAWantedRiseIsNotTaken) {
    const auto risesFromTheFloor = [&] {
        Place({0, 0, 0});
        character->Physics()->SetVelocity({});
        return Move({0, 12, 0}, 0.1).y > 0.5f;
    };
    OptionalModule<ObjectOffsetModule>& slot = character->Optional().ObjectOffsetModule;
    slot.Attach(Make<ObjectOffsetModule>());
    EXPECT_TRUE(risesFromTheFloor()) << "upright";
    slot.Module()->SetRotation(Quaternion::Euler({0, 0, 10}));
    EXPECT_FALSE(risesFromTheFloor()) << "turned";
    slot.Module()->ResetRotation();
    EXPECT_TRUE(risesFromTheFloor()) << "reset";
    slot.Module()->SetRotation(Quaternion::Identity());
    slot.Detach();
    EXPECT_TRUE(risesFromTheFloor()) << "detached while turned";
    const Ptr<ObjectOffsetModule> turned = Make<ObjectOffsetModule>();
    turned->SetRotation(Quaternion::Identity());
    slot.Attach(turned);
    EXPECT_FALSE(risesFromTheFloor()) << "attached already turned";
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

// The fall module is on from the moment the character leaves the ground until it lands, and so at every fall.
TEST_F(CharacterPhysicsTest, TheFallModuleIsOnFromLeavingTheGroundUntilLandingAtEveryFall) {
    const Ptr<Fall>& fall = character->GetFall();
    Place({0, 0, 0});
    ASSERT_TRUE(character->Physics()->IsGrounded);
    EXPECT_FALSE(fall->IsActive());
    for (int round = 0; round < 3; ++round) {
        Place({0, 5, 0});
        EXPECT_TRUE(fall->IsActive()) << "round " << round;
        Move({}, 1);
        EXPECT_TRUE(character->Physics()->IsGrounded) << "round " << round;
        EXPECT_FALSE(fall->IsActive()) << "round " << round;
    }
}

/// The character of the physics test on a loaded map of the type each case asks for, and the fall motions it starts.
struct FallOnAMapTest : CharacterPhysicsTest {
    FallOnAMapTest() {
        character->onPlayAction.Add(character, [this](MotionKey key, int) { falls += key == MotionKey::Fall; });
        character->Physics()->onReturnToSafe.Add(character, [this] { ++returns; });
    }
    ~FallOnAMapTest() override { Unload(); }

    /// None loads no map at all.
    void Load(MapType type) {
        if (type == MapType::None)
            return;
        const Handle<MapManager> map = SceneObject::Create("Map")->AddComponent<MapManager>();
        map->StartRoutine(map->Initialize(
            Record<MapGenerateInfoModel>(Format(R"({{"Map": {{"MapId": 1, "Type": {0}}}}})", static_cast<int>(type))),
            nullptr, false));
        ASSERT_TRUE(RunUntil([map] { return map->Initialized(); }));
        ASSERT_EQ(MapManager::I()->GetMapType(), type);
    }
    void Unload() {
        if (MapManager::IsValid())
            MapManager::Release();
    }

    int falls = 0;
    int returns = 0;
};

TEST_F(FallOnAMapTest, TheFallMotionStartsAboveAHeightOfTwoOnALoadedMapThatIsNoTown) {
    struct Case {
        const char* name;
        MapType map;
        float height;
        bool enabled;
        MotionKey motion;
        int falls;
    };
    const Case cases[] = {
        {"a field, from high up", MapType::Field, 6, true, MotionKey::Idle, 1},
        {"a dungeon, from high up", MapType::Dungeon, 6, true, MotionKey::Idle, 1},
        {"a shrine, from high up", MapType::Shrine, 6, true, MotionKey::Idle, 1},
        {"a field, a drop of 1.5", MapType::Field, 1.5f, true, MotionKey::Idle, 0},
        {"a town", MapType::Town, 6, true, MotionKey::Idle, 0},
        {"no map", MapType::None, 6, true, MotionKey::Idle, 0},
        {"attacking on a field", MapType::Field, 6, true, MotionKey::Attack, 0},
        {"switched off on a field", MapType::Field, 6, false, MotionKey::Idle, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place({});
        Move({}, 0.1);
        Load(c.map);
        character->GetFall()->Enabled = c.enabled;
        character->SetCurrentSequenceType(c.motion);
        falls = 0;
        Place({0, c.height, 0});
        Move({}, 1.5);
        EXPECT_TRUE(character->Physics()->IsGrounded) << "landed";
        EXPECT_EQ(falls, c.falls);
        EXPECT_EQ(returns, 0);
        Unload();
        character->GetFall()->Enabled = true;
        character->SetCurrentSequenceType(MotionKey::Idle);
    }
}

TEST_F(FallOnAMapTest, AFallOfMoreThanEightSecondsAsksForASafePlaceAndCountsAgain) {
    Load(MapType::Field);
    // Off the floor and slowly, so that the world's bottom is far below all the while.
    character->Physics()->SetGravity(-0.5f);
    Place({});
    Move({}, 0.1);
    ASSERT_TRUE(character->Physics()->IsGrounded);
    Place({1000, 0, 0});
    const auto fallFor = [this](double seconds) {
        Move({}, seconds);
        EXPECT_GT(character->GetTransform()->Position().y, -1000) << "the module asks, not the world's bottom";
        return returns;
    };
    EXPECT_EQ(fallFor(7.9), 0);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(fallFor(0.3), 1) << "just past eight seconds";
    EXPECT_EQ(fallFor(7.8), 1) << "the timer starts again";
    EXPECT_EQ(fallFor(0.4), 2);
    EXPECT_EQ(falls, 1) << "one fall motion for the whole fall";
}

// A velocity given to a grounded character: with the ground's friction and no damping set it carries the character
// for one frame; a friction of f keeps 1 - f of it each frame; without the ground's friction it carries it on.
TEST_F(CharacterPhysicsTest, AGroundedVelocityDecaysByTheGroundsFriction) {
    struct Case {
        const char* name;
        bool friction;
        float setFriction;
        float travelled;
    };
    const Case cases[] = {
        {"friction with no damping set", true, -1, 0.1f},
        {"a friction of one half", true, 0.5f, 0.2f},
        {"no ground friction", false, -1, 3},
    };
    for (const Case& c : cases) {
        Place({0, 0, 0});
        Move({}, 0.1);
        ASSERT_TRUE(character->Physics()->IsGrounded) << c.name;
        character->Physics()->enableGroundFriction = c.friction;
        if (c.setFriction >= 0)
            character->Physics()->SetGroundFriction(c.setFriction);
        character->Physics()->SetVelocity({6, 0, 0});
        const Vector3 end = Move({}, 0.5);
        EXPECT_NEAR(end.x, c.travelled, 0.01f) << c.name;
        character->Physics()->SetGroundFriction(1);
        character->Physics()->enableGroundFriction = true;
    }
}

// The fall start is told once in each airborne phase, and is armed only while someone listens for it.
TEST_F(CharacterPhysicsTest, TheFallStartIsToldOncePerFallAndOnlyToThoseWhoListen) {
    int starts = 0;
    Place({0, 0, 0});
    Move({}, 0.1);
    Place({0, 20, 0});
    Move({}, 0.1);
    EXPECT_FALSE(character->Physics()->IsGrounded);
    character->Physics()->onFallStart.Add(character, [&starts] { ++starts; });
    Move({}, 0.1);
    EXPECT_EQ(starts, 1) << "not armed while nobody listened, so told once someone does";
    Move({}, 2);
    ASSERT_TRUE(character->Physics()->IsGrounded);
    EXPECT_EQ(starts, 1) << "once for the whole fall";
    for (int jump = 0; jump < 2; ++jump) {
        character->Physics()->SetVelocity({0, 10, 0});
        Move({}, 1.5);
        EXPECT_EQ(starts, 2 + jump) << "each jump's way down";
    }
}

TEST_F(CharacterPhysicsTest, ACurveMoveSwitchedOffByADetachOrAResetMovesTheCharacterNoMore) {
    struct Case {
        const char* name;
        std::function<void(Character&, const Ptr<MoveToAnimationCurve>&)> stop;
    };
    const Case cases[] = {
        {"switched off", [](Character&, const Ptr<MoveToAnimationCurve>& move) { move->SetActive(false); }},
        {"reset", [](Character&, const Ptr<MoveToAnimationCurve>& move) { move->NotifyReset(); }},
        // Last: the module stays off the character.
        {"detached", [](Character& c, const Ptr<MoveToAnimationCurve>& move) { c.DetachModule(move); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place({});
        const Ptr<MoveToAnimationCurve> move = character->GetMoveToAnimationCurve();
        move->Start({0, 0, 4}, Curve::Linear(0, 0, 1, 1), 1, false);
        const Ptr<SequencePlayer> player = character->GetSequencePlayer();
        player->onForward.Invoke(MotionKey::Attack, 0.25f);
        EXPECT_NEAR(character->GetTransform()->Position().z, 1, 0.05f) << "a quarter of the way while on";
        c.stop(*character, move);
        EXPECT_EQ(character->GetRootMotion()->SpeedRate(), 1) << "the animation drives again";
        player->onForward.Invoke(MotionKey::Attack, 0.25f);
        EXPECT_NEAR(character->GetTransform()->Position().z, 1, 0.05f) << "a later step moves nothing";
    }
}

// A move laid along level ground, whose normal is straight up, keeps every bit that the projection along any normal
// gives it: the signs of zeros, the least denormals, overflows, infinities and NaNs in any part. Other normals, and
// ones of no length, keep the projection itself.
TEST(GroundProjectionTest, AMoveLaidAlongLevelGroundIsBitForBitItsProjectionAlongTheNormal) {
    const auto projected = [](const Vector3& v, const Vector3& normal) {
        const float sqr = normal.SqrMagnitude();
        if (sqr <= 0)
            return v;
        return v - normal * (Vector3::Dot(v, normal) / sqr);
    };
    const auto same = [](float got, float expected) {
        return std::bit_cast<std::uint32_t>(got) == std::bit_cast<std::uint32_t>(expected) ||
               (std::isnan(got) && std::isnan(expected));
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float tiny = std::numeric_limits<float>::denorm_min();
    const float parts[] = {0.0f, -0.0f, tiny, -tiny, 0.25f, -1.5f, 3e38f, -3e38f, inf, -inf, NAN};
    const Vector3 normals[] = {Vector3::Up(), {-0.0f, 1, 0},   {0, 1, -0.0f}, {0, -1, 0}, {0, 1.0000001f, 0},
                               {tiny, 1, 0},  {0.6f, 0.8f, 0}, {0, 0, 0},     {0, 2, 0}};
    for (const Vector3& normal : normals)
        for (const float x : parts)
            for (const float y : parts)
                for (const float z : parts) {
                    const Vector3 v(x, y, z);
                    const Vector3 got = ProjectOnGround(v, normal);
                    const Vector3 expected = projected(v, normal);
                    for (int part = 0; part < 3; ++part)
                        EXPECT_TRUE(same(got[part], expected[part]))
                            << "part " << part << " of (" << x << ", " << y << ", " << z << ") on (" << normal.x << ", "
                            << normal.y << ", " << normal.z << "): " << got[part] << " against " << expected[part];
                }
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

TEST(LookDirectionTest, SideLimitsCapEachStepOfALimitedTurnOnTheirOwnSide) {
    struct Case {
        const char* name;
        Vector3 to;
        float degreesPerSecond;
        float left;
        float right;
        float stepDegrees;
    };
    // At 60 frames a second: 180 degrees a second turns 3 a frame.
    const Case cases[] = {
        {"the speed limits", {1, 0, 0}, 180, 90, 90, 3},
        {"the right side limit caps a right turn", {1, 0, 0}, 3600, 90, 7, 7},
        {"the left side limit caps a left turn", {-1, 0, 0}, 3600, 5, 90, 5},
        {"the other side's limit does not", {-1, 0, 0}, 3600, 90, 5, 60},
        {"the speed, under a wider side limit", {-1, 0, 0}, 180, 30, 30, 3},
    };
    for (const Case& c : cases) {
        const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        const Ptr<LookDirection> look = character->Look();
        look->EnableLimit = true;
        look->SetRotationSpeedLimit(c.degreesPerSecond);
        look->SetEulerAngleLimit(c.left, c.right);
        look->SetDirection(c.to, false);
        RunFrames(1);
        look->Update();
        const Vector3 turned = look->GetDeltaRotation() * Vector3::Forward();
        EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), turned), c.stepDegrees, 0.05f) << c.name;
        EXPECT_GT(Vector3::Dot(turned, c.to), 0) << c.name << ": toward its side";
    }
}

TEST(LookDirectionTest, OnlyATargetCharacterCountsWhenAskedAndAPointFallsBackToTheStoredDirection) {
    const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
    character->InitFields();
    const Ptr<LookDirection> look = character->Look();
    look->SetDirection({1, 0, 0}, false);
    look->UseTarget = true;
    character->GetTargeting()->SetTarget(Vector3(-5, 0, 0));
    look->ActiveOnlyTargetCharacter = true;
    look->Update();
    EXPECT_TRUE(IsNear(look->GetDirection(), {1, 0, 0}, 1e-6f)) << "a point is no character";
    look->ActiveOnlyTargetCharacter = false;
    look->SetForwardAngleAxis(90);
    look->Update();
    EXPECT_TRUE(IsNear(look->GetDirection(), Quaternion::Euler(0, 90, 0) * Vector3(-1, 0, 0), 1e-5f))
        << "toward the point, turned by the forward angle";
}

TEST(SpeedTest, ATickReportsOnlyTheRatesThatChangedAttackThenMoveThenSequence) {
    struct Case {
        const char* name;
        std::function<void(Speed&)> change;
        std::vector<std::string> reports;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Speed&) {}, {}},
        {"the base attack speed", [](Speed& s) { s.SetBaseAttackSpeed(2); }, {"attack 2"}},
        {"the base move speed", [](Speed& s) { s.SetBaseMoveSpeed(1.5f); }, {"move 1.5"}},
        {"a hit stop slows the sequence alone", [](Speed& s) { s.SetHitEffectSpeed(0.5f); }, {"sequence 0.5"}},
        {"anger times the base sequence speed",
         [](Speed& s) {
             s.SetAngerSpeedRate(1.25f);
             s.SetBaseSequenceSpeed(2);
         },
         {"sequence 2.5"}},
        {"all three, in order",
         [](Speed& s) {
             s.SetBaseSequenceSpeed(3);
             s.SetBaseMoveSpeed(0.8f);
             s.SetBaseAttackSpeed(0.5f);
         },
         {"attack 0.5", "move 0.8", "sequence 3"}},
        {"without a status the sequence rate it would write changes nothing",
         [](Speed& s) { s.SetSequenceSpeedRate(0.25f); },
         {}},
    };
    for (const Case& c : cases) {
        const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        const Ptr<Speed> speed = character->GetSpeed();
        std::vector<std::string> reports;
        const auto record = [&reports](const char* which) {
            return [&reports, which](float rate) { reports.push_back(std::string(which) + " " + Format("{0}", rate)); };
        };
        speed->onChangeAttackSpeed.Add(character, record("attack"));
        speed->onChangeMoveSpeed.Add(character, record("move"));
        speed->onChangeSequenceSpeed.Add(character, record("sequence"));
        c.change(*speed);
        speed->Update();
        EXPECT_EQ(reports, c.reports) << c.name;
        reports.clear();
        speed->Update();
        EXPECT_TRUE(reports.empty()) << c.name << ": a rate is reported once, when it changes";
    }
}

TEST(LookDirectionTest, ARootFacingStraightUpOrDownTurnsNotAndDropsTheLastTurn) {
    for (const float pitch : {-90.0f, 90.0f}) {
        SCOPED_TRACE(pitch);
        const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        const Ptr<LookDirection> look = character->Look();
        look->SetDirection({1, 0, 0}, true);
        look->Update();
        ASSERT_GT(std::abs(look->GetDeltaRotation().y), 0.5f) << "a quarter turn while level";
        look->SetDirection({-1, 0, 0}, true);
        character->GetTransform()->SetLocalRotation(Quaternion::Euler(pitch, 0, 0));
        look->Update();
        const Quaternion turn = look->GetDeltaRotation();
        EXPECT_FALSE(std::isnan(turn.x) || std::isnan(turn.y) || std::isnan(turn.z) || std::isnan(turn.w));
        EXPECT_TRUE(IsNear(turn * Vector3::Forward(), Vector3::Forward(), 1e-6f)) << "no turn, not the last one";
        look->SetDirection({0, 0, -1}, false);
        EXPECT_TRUE(IsNear(look->GetDirection(), {0, 0, -1}, 1e-6f)) << "the forced direction had its tick";
    }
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
