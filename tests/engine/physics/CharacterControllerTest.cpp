#include "engine/physics/CharacterController.h"

#include "Scenery.h"
#include "engine/physics/private/CollisionWorld.h"
#include "engine/physics/private/Volume.h"
#include "engine/scene/World.h"
#include "support/engine/Frames.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <tuple>

namespace Engine::Scenery {
namespace {

constexpr float SKIN = 0.08f;
constexpr float GIRTH = 0.5f + SKIN;

/// A controller of a person's height and girth, its feet at its origin, under the parent where one is given.
Handle<CharacterController> PersonWalker(const Handle<Transform>& parent = nullptr) {
    const auto walker = SceneObject::Create("Walker", parent)->AddComponent<CharacterController>();
    walker->SetShape(1.8f, 0.35f, {0, 0.9f, 0});
    return walker;
}

/// Puts the walker `lift` over the place and moves it down twice as far, onto what lies there.
void SetDown(CharacterController& walker, Vector3 place, float lift) {
    walker.GetTransform()->SetPosition(place + Vector3(0, lift, 0));
    walker.Move({0, -2 * lift, 0});
}

/// A controller with its feet at its origin, on a floor whose top is at 0.
struct CharacterControllerTest : BothBuilds {
    CharacterControllerTest() {
        Block({0, -1, 0}, {200, 2, 200});
        walker->SetCenter({0, 1, 0});
        Testing::RunFrames();
    }

    /// Rises along +z from the line z = 2 on the floor.
    static void Ramp(float degrees) {
        const Vector3 angles(-degrees, 0, 0);
        Block(Vector3(0, 0, 2) + Quaternion::Euler(angles) * Vector3(0, -1, 20), {100, 2, 40}, angles);
    }

    void Walk(Vector3 motion, int moves) {
        for (int move = 0; move < moves; ++move) {
            walker->Move(motion);
        }
    }

    Vector3 Position() const { return walker->GetTransform()->Position(); }

    Handle<CharacterController> walker = SceneObject::Create("Walker")->AddComponent<CharacterController>();
};

INSTANTIATE_TEST_SUITE_P(, CharacterControllerTest, testing::Values(Build::Box, Build::Mesh));

TEST_P(CharacterControllerTest, RestsOneSkinAboveTheFloorAndHasNoGravity) {
    walker->GetTransform()->SetPosition({3, 50, 7});
    Walk({1, 0, 0}, 1);
    EXPECT_EQ(Position(), Vector3(4, 50, 7));
    EXPECT_TRUE(IsNear(walker->Velocity(), {60, 0, 0}));
    EXPECT_FALSE(walker->IsGrounded());

    Walk({0, -1000, 0}, 1);
    EXPECT_TRUE(IsNear(Position(), {4, SKIN, 7}));
    EXPECT_TRUE(walker->IsGrounded());
    Walk({0.1f, -0.02f, -0.1f}, 100);
    EXPECT_TRUE(IsNear(Position(), {14, SKIN, -3}));
}

// A move tells whether its motion's squared length is finite, enabled or not, as a caller that syncs what the move
// left unsynced needs to know; a motion whose length is not finite, or any motion while disabled, leaves the controller
// where it was.
TEST_P(CharacterControllerTest, AMoveTellsWhetherItsMotionsSquaredLengthIsFinite) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const struct {
        Vector3 motion;
        bool enabled;
        bool finite;
    } moves[] = {
        {{1, 0, 0}, true, true},
        {{0, 0, 0}, true, true},
        {{1.1e19f, 1.1e19f, 1.1e19f}, true, false},
        {{0, -infinity, 0}, true, false},
        {{NaN, 0, 0}, true, false},
        {{1, 0, 0}, false, true},
        {{1e19f, 1e19f, 1e19f}, false, true},
        {{1.1e19f, 1.1e19f, 1.1e19f}, false, false},
        {{0, 0, NaN}, false, false},
    };
    for (const auto& [motion, enabled, finite] : moves) {
        walker->SetEnabled(enabled);
        walker->GetTransform()->SetPosition({3, 50, 7});
        EXPECT_EQ(walker->Move(motion), finite) << motion.x << ", " << motion.y << ", " << motion.z;
        if (!enabled || !finite)
            EXPECT_EQ(Position(), Vector3(3, 50, 7)) << motion.x << ", " << motion.y << ", " << motion.z;
    }
}

TEST_P(CharacterControllerTest, ClimbsAWalkableSlopeAtFullPaceAndStaysOnIt) {
    Ramp(30);
    Walk({0, -0.05f, 0.1f}, 100);
    const float height = 8 * std::tan(30 * Math::DEG_TO_RAD) + GIRTH / std::cos(30 * Math::DEG_TO_RAD) - 0.5f;
    EXPECT_TRUE(IsNear(Position(), {0, height, 10}));
    Walk({0, -0.5f, 0}, 20);
    EXPECT_TRUE(IsNear(Position(), {0, height, 10}));
    EXPECT_EQ(walker->Velocity(), Vector3::Zero());
}

// The slope limit holds from the move after it is set: lowered below a slope that the controller is climbing, it
// climbs no farther; raised again, it climbs on.
TEST_P(CharacterControllerTest, ClimbsASlopeOnlyWhileItsLimitAllowsIt) {
    Ramp(30);
    const Vector3 uphill(0, -0.05f, 0.1f);
    Walk(uphill, 40);
    const float climbed = Position().y;
    EXPECT_GT(climbed, 0.5f);

    walker->SetSlopeLimit(20);
    Walk(uphill, 20);
    const float held = Position().y;
    EXPECT_LE(held, climbed + 0.001f);

    walker->SetSlopeLimit(45);
    Walk(uphill, 20);
    EXPECT_GT(Position().y, held + 0.5f);
}

TEST_P(CharacterControllerTest, TreatsASteepSlopeAsAWallAndSlidesOffIt) {
    Ramp(60);
    const float foot = 2 - GIRTH * std::tan(30 * Math::DEG_TO_RAD);
    Walk({0.05f, -0.02f, 0.1f}, 100);
    EXPECT_TRUE(IsNear(Position(), {5, SKIN, foot}));

    walker->GetTransform()->SetPosition({0, 10, 5});
    Walk({0, -0.3f, 0}, 100);
    EXPECT_TRUE(IsNear(Position(), {0, SKIN, foot}));
}

TEST_P(CharacterControllerTest, StepsOntoLowLedgesOnly) {
    Block({0, 0, 12}, {4, 0.56f, 20});
    Walk({0, -0.02f, 0.05f}, 100);
    EXPECT_TRUE(IsNear(Position(), {0, 0.28f + SKIN, 5}));

    Block({0, 0.28f, 16}, {4, 0.7f, 20});
    Walk({0, -0.02f, 0.05f}, 100);
    EXPECT_TRUE(
        IsNear(Position(), {0, 0.28f + SKIN, 6 - std::sqrt(GIRTH * GIRTH - (GIRTH - 0.35f) * (GIRTH - 0.35f))}));
}

TEST_P(CharacterControllerTest, SlidesAlongAThinWallAtAnySpeedAndSticksInTheCorner) {
    Block({0, 2, 3}, {100, 4, 0.02f});
    Walk({2, 0, 40}, 1);
    EXPECT_TRUE(IsNear(Position(), {2, SKIN, 2.99f - GIRTH}));

    Block({6, 2, 0}, {2, 4, 100});
    Walk({0.3f, -0.1f, 0.2f}, 30);
    EXPECT_TRUE(IsNear(Position(), {5 - GIRTH, SKIN, 2.99f - GIRTH}));
    EXPECT_EQ(walker->Velocity(), Vector3::Zero());
}

TEST_P(CharacterControllerTest, ComesToRestInASharpWedge) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 angles(0, -20 * side, 0);
        Block(Vector3(0, 2, 10) + Quaternion::Euler(angles) * Vector3(side, 0, 0), {2, 4, 40}, angles);
    }
    Walk({0.03f, -0.05f, 0.2f}, 100);
    EXPECT_TRUE(IsNear(Position(), {0, SKIN, 10 - GIRTH / std::sin(20 * Math::DEG_TO_RAD)}, 0.003f));
    EXPECT_EQ(walker->Velocity(), Vector3::Zero());
}

TEST_P(CharacterControllerTest, StopsUnderACeiling) {
    Block({0, 4, 0}, {10, 2, 10});
    Walk({0, 5, 0}, 1);
    EXPECT_TRUE(IsNear(Position(), {0, 1 - SKIN, 0}));
}

TEST_P(CharacterControllerTest, PassesThroughControllersTriggersAndIgnoredLayers) {
    const auto other = SceneObject::Create()->AddComponent<CharacterController>();
    other->SetCenter({0, 1, 2});
    Block({0, 1, 4}, {9, 2, 1})->SetTrigger(true);
    Block({0, 1, 6}, {9, 2, 1})->GetSceneObject()->SetLayer(14);
    Physics::SetLayersCollide(14, 0, false);
    // A layer that the walker's contact layers leave out, and a wall whose own leave out the walker's.
    Block({0, 1, 7}, {9, 2, 1})->GetSceneObject()->SetLayer(15);
    walker->SetContactLayers(~(1u << 15));
    Block({0, 1, 8}, {9, 2, 1})->SetContactLayers(1u << 3);
    Walk({0, 0, 1}, 10);
    EXPECT_TRUE(IsNear(Position(), {0, SKIN, 10}));

    // A wall whose contact layers admit the walker's stops it.
    Block({0, 1, 12}, {9, 2, 1})->SetContactLayers(1u);
    Walk({0, 0, 1}, 5);
    EXPECT_NEAR(Position().z, 11.5f - GIRTH, 0.01f);
}

TEST_P(CharacterControllerTest, AWallThatStopsBeingATriggerStopsTheWalkerAfterTheNextSync) {
    const Handle<Collider> wall = Block({0, 1, 4}, {9, 2, 1});
    wall->SetTrigger(true);
    Physics::SyncTransforms();
    Walk({0, 0, 1}, 2);
    EXPECT_TRUE(IsNear(Position(), {0, SKIN, 2}));
    wall->SetTrigger(false);
    Physics::SyncTransforms();
    Walk({0, 0, 1}, 10);
    EXPECT_NEAR(Position().z, 3.5f - GIRTH, 0.01f);
    // And back: a wall made a trigger no longer stops it, even before the sync.
    wall->SetTrigger(true);
    Walk({0, 0, 1}, 2);
    EXPECT_NEAR(Position().z, 3.5f - GIRTH + 2, 0.01f);
}

TEST_P(CharacterControllerTest, AWalkerPushedOutOfAWallMeetsWhatLiesAheadOfWhereItWasPushed) {
    walker->GetTransform()->SetPosition({0, SKIN, 0});
    // The walker starts 0.45 deep in the first wall. The second lies beyond what its move could reach from its start
    // (the collision world's leaves are up to a quarter of a unit too large), but not from where it is pushed.
    Block({-1.13f, 1, 0}, {2, 2, 4});
    Block({2.53f, 1, 0}, {2, 2, 4});
    Walk({0.6f, 0, 0}, 1);
    EXPECT_NEAR(Position().x, 1.53f - GIRTH, 0.005f);
    EXPECT_NEAR(Position().y, SKIN, 0.005f);
}

/// A square of 40 by 40 cells with random heights up to `roughness`, far enough out for rounding to matter.
Vector3 BuildRoughGround(float roughness, std::mt19937& random) {
    constexpr std::uint32_t cells = 40;
    MeshData data;
    for (std::uint32_t near = 0; near < (cells + 1) * (cells + 1); ++near) {
        const std::uint32_t row = near / (cells + 1);
        const std::uint32_t column = near % (cells + 1);
        data.positions.emplace_back(column, std::uniform_real_distribution(0.0f, roughness)(random), row);
        if (const std::uint32_t far = near + cells + 1; row < cells && column < cells) {
            data.indices.insert(data.indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    const auto ground = SceneObject::Create("Ground");
    ground->GetTransform()->SetPosition({900, 100, -700});
    ground->AddComponent<MeshCollider>()->SetSharedMesh(Make<Mesh>(std::move(data)));
    return ground->GetTransform()->TransformPoint({cells / 2.0f, roughness + 2, cells / 2.0f});
}

TEST(CharacterControllerOnRoughGroundTest, NeverSinksInAndNeverCatchesOnWalkableBumps) {
    for (const float roughness : {0.0f, 0.6f, 3.0f}) {
        World::Clear();
        std::mt19937 random;
        const Vector3 middle = BuildRoughGround(roughness, random);
        const auto walker = SceneObject::Create()->AddComponent<CharacterController>();
        const Handle<Transform> transform = walker->GetTransform();
        for (int walk = 0; walk < 60; ++walk) {
            transform->SetPosition(middle);
            const Vector3 stride = Quaternion::Euler(0, static_cast<float>(walk) * 6.1f, 0) * Vector3(0, -0.1f, 0.15f);
            for (int move = 0; move < 100; ++move) {
                const Vector3 before = transform->Position();
                walker->Move(stride);
                const Vector3 center = transform->Position();
                std::array<Handle<Collider>, 2> touched;
                const CapsuleShape body{center - Vector3::Up() / 2, center + Vector3::Up() / 2, GIRTH - 0.01f};
                ASSERT_EQ(Physics::OverlapCapsule(body, touched), 1) << roughness << " " << walk << " " << move;
                if (roughness < 1) {
                    ASSERT_NEAR(((center - before).XZ() - stride.XZ()).Magnitude(), 0, 1e-3)
                        << roughness << " " << walk << " " << move;
                }
            }
        }
    }
}

// A controller places its upright capsule without the upright matrix that it stands for: the capsule must be the one
// that a capsule collider under that matrix places, to the last bit, however the controller's object is turned,
// scaled, mirrored or carried.
TEST(CharacterControllerShapeTest, PlacesTheCapsuleThatItsUprightMatrixGives) {
    struct Placement {
        const char* name;
        Vector3 parentScale;
        Vector3 parentAngles;
        Vector3 position;
        Vector3 angles;
        Vector3 scale;
    };
    const Placement placements[] = {
        {"at rest", Vector3::One(), {}, {}, {}, Vector3::One()},
        {"moved and turned", Vector3::One(), {}, {3.25f, -7.5f, 1e4f}, {10, 70, -30}, Vector3::One()},
        {"scaled", Vector3::One(), {}, {1, 2, 3}, {}, {2, 0.5f, 3}},
        {"mirrored", Vector3::One(), {}, {-1, 0, 4}, {0, 45, 0}, {-1, 1, 1}},
        {"too thin to have an axis", Vector3::One(), {}, {5, 5, 5}, {}, Vector3(1e-6f, 1e-6f, 1e-6f)},
        {"flattened", Vector3::One(), {}, {}, {}, {1, 0, 1}},
        {"carried by a turned, stretched parent", {2, 3, 4}, {30, 0, 60}, {0.7f, -0.2f, 9}, {5, -80, 15}, {1, 1.5f, 1}},
    };
    struct Shape {
        Vector3 center;
        float radius;
        float height;
    };
    const Shape shapes[] = {{{0, 1, 0}, 0.5f, 2}, {{0.3f, -2, 5}, -0.4f, 0.2f}, {{}, 0.25f, 7.5f}};
    for (const Placement& placement : placements) {
        for (const Shape& shape : shapes) {
            World::Clear();
            const auto parent = SceneObject::Create("Parent");
            parent->GetTransform()->SetLocalScale(placement.parentScale);
            parent->GetTransform()->SetRotation(Quaternion::Euler(placement.parentAngles));
            const auto controller =
                SceneObject::Create("Walker", parent->GetTransform())->AddComponent<CharacterController>();
            const Handle<Transform> transform = controller->GetTransform();
            transform->SetLocalPosition(placement.position);
            transform->SetLocalRotation(Quaternion::Euler(placement.angles));
            transform->SetLocalScale(placement.scale);
            controller->SetShape(shape.height, shape.radius, shape.center);

            const Matrix4& toWorld = transform->LocalToWorld();
            const auto upright = SceneObject::Create("Upright")->AddComponent<CapsuleCollider>();
            upright->SetRadius(shape.radius);
            upright->SetHeight(shape.height);
            upright->SetDirection(CapsuleAxis::Y);
            upright->GetTransform()->SetPosition(toWorld.TransformPoint(shape.center));
            upright->GetTransform()->SetLocalScale({toWorld.Column(0).XYZ().Magnitude(),
                                                    toWorld.Column(1).XYZ().Magnitude(),
                                                    toWorld.Column(2).XYZ().Magnitude()});
            EXPECT_EQ(controller->WorldBounds(), upright->WorldBounds()) << placement.name;
        }
    }
}

/// The capsule that a volume holds, bit for bit; zeros where it holds none.
std::array<std::uint32_t, 7> CapsuleBits(const Geometry::Volume& volume) {
    const auto* capsule = std::get_if<Geometry::Capsule>(volume.AsConvex());
    std::array<float, 7> parts{};
    if (capsule) {
        parts = {capsule->a.x(), capsule->a.y(), capsule->a.z(), capsule->b.x(),
                 capsule->b.y(), capsule->b.z(), capsule->radius};
    }
    std::array<std::uint32_t, 7> out{};
    std::memcpy(out.data(), parts.data(), sizeof(parts));
    return out;
}

/// Whether the collision world holds the volume that the controller places where it is, capsule and bounds, to the
/// bit; and holds the controller as a refresh of it leaves it: under the matrix and pose version of its transform, its
/// leaf in the tree of its kind holding the volume's bounds, so that a refresh of it changes nothing but its count.
testing::AssertionResult HoldsWhatItPlaces(const CharacterController& controller) {
    const auto held = std::ranges::find_if(
        CollisionWorld::Get().Proxies(), [&](const CollisionProxy* proxy) { return &proxy->collider == &controller; });
    if (held == CollisionWorld::Get().Proxies().end()) {
        return testing::AssertionFailure() << "not in the collision world";
    }
    const Geometry::Volume placed = controller.VolumeAt(controller.GetTransform()->LocalToWorld());
    const auto corners = [](const Geometry::Aabb& bounds) {
        const std::array<float, 6> parts{bounds.min.x(), bounds.min.y(), bounds.min.z(),
                                         bounds.max.x(), bounds.max.y(), bounds.max.z()};
        std::array<std::uint32_t, 6> out{};
        std::memcpy(out.data(), parts.data(), sizeof(parts));
        return out;
    };
    if (CapsuleBits((*held)->volume) != CapsuleBits(placed)) {
        return testing::AssertionFailure() << "holds another capsule";
    }
    if (corners((*held)->volume.Bounds()) != corners(placed.Bounds())) {
        return testing::AssertionFailure() << "holds other bounds";
    }
    CollisionProxy& proxy = **held;
    const auto record = [&] {
        std::array<float, 22> parts{};
        std::memcpy(parts.data(), &proxy.pose, sizeof(Matrix4));
        for (int axis = 0; axis < 3 && proxy.leaf; ++axis) {
            parts[16 + axis] = proxy.leaf->volume.Mins()[axis];
            parts[19 + axis] = proxy.leaf->volume.Maxs()[axis];
        }
        std::array<std::uint32_t, 22> bits{};
        std::memcpy(bits.data(), parts.data(), sizeof(parts));
        return std::tuple(bits, proxy.poseVersion, proxy.leaf, proxy.tree, CapsuleBits(proxy.volume));
    };
    const auto before = record();
    CollisionWorld::Get().Refresh(proxy);
    if (record() != before) {
        return testing::AssertionFailure() << "is held otherwise than a refresh holds it";
    }
    return testing::AssertionSuccess();
}

// A controller keeps what of its capsule the axes of its matrix decide, and places it anew at each move: after any
// change of its pose, its parent's or its shape, it places the capsule that one placed afresh there does, to the bit,
// and the collision world, into which it places its capsule in the volume that it had, holds that volume, bounds and
// all.
TEST(CharacterControllerShapeTest, AMovedTurnedStretchedOrReshapedControllerPlacesWhatAFreshOneDoes) {
    const auto parent = SceneObject::Create("Parent");
    const auto controller = PersonWalker(parent->GetTransform());
    const Handle<Transform> transform = controller->GetTransform();
    const Handle<Transform> carrier = parent->GetTransform();
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"at first", [] {}},
        {"moved", [&] { transform->SetLocalPosition({0.0583f, 0, 8.25f}); }},
        {"moved again", [&] { transform->SetPosition(transform->Position() + Vector3(0, -0.0001f, -0.0583f)); }},
        {"moved far", [&] { transform->SetLocalPosition({-3e4f, 12, 7e3f}); }},
        {"turned", [&] { transform->SetLocalRotation(Quaternion::Euler({0, 37, 0})); }},
        {"moved after turning", [&] { transform->SetLocalPosition({1, 2, 3}); }},
        {"stretched", [&] { transform->SetLocalScale({1.5f, 0.75f, 2}); }},
        {"stretched along its up axis alone", [&] { transform->SetLocalScale({1.5f, 1.25f, 2}); }},
        {"its parent turned", [&] { carrier->SetLocalRotation(Quaternion::Euler({10, 0, -20})); }},
        {"its parent moved", [&] { carrier->SetLocalPosition({4, -5, 6}); }},
        {"given a new centre", [&] { controller->SetCenter({0.1f, 1, -0.2f}); }},
        {"given a centre of negative zeros", [&] { controller->SetCenter({-0.0f, 1, -0.0f}); }},
        {"given a new radius", [&] { controller->SetRadius(0.6f); }},
        {"given a new height", [&] { controller->SetHeight(0.5f); }},
        {"stretched beyond numbers", [&] { transform->SetLocalScale({1, std::numeric_limits<float>::infinity(), 1}); }},
        {"moved, stretched beyond numbers", [&] { transform->SetLocalPosition({2, 2, 2}); }},
        {"stretched back", [&] { transform->SetLocalScale({1, 1, 1}); }},
        {"moved at last", [&] { transform->SetLocalPosition({2, 2, 2.5f}); }},
    };
    for (const Change& change : changes) {
        change.make();
        const Matrix4& toWorld = transform->LocalToWorld();
        const auto fresh = SceneObject::Create("Fresh")->AddComponent<CharacterController>();
        fresh->SetShape(controller->Height(), controller->Radius(), controller->Center());
        EXPECT_EQ(CapsuleBits(controller->VolumeAt(toWorld)), CapsuleBits(fresh->VolumeAt(toWorld))) << change.name;
        Destroy(fresh->GetSceneObject());

        Physics::SyncTransforms();
        EXPECT_TRUE(HoldsWhatItPlaces(*controller)) << change.name;
    }
}

// A move places its capsule from the shape that the controller keeps for its axes while they stay as they were: after
// any change of its pose, its parent's or its shape, it ends where a controller that works its shape out afresh ends,
// and at the same speed, to the bit.
TEST(CharacterControllerShapeTest, AMovedTurnedStretchedOrReshapedControllerMovesAsAFreshOneDoes) {
    Block(Build::Box, {0, -1, 0}, {200, 2, 200});
    Block(Build::Mesh, {3, 0, 0}, {1, 0.2f, 40}, {0, 0, 10});
    const auto parent = SceneObject::Create("Parent");
    const Handle<Transform> carrier = parent->GetTransform();
    const auto walker = PersonWalker(carrier);
    const Handle<Transform> transform = walker->GetTransform();
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"at first", [] {}},
        {"moved", [&] { transform->SetLocalPosition({2.0583f, 0.5f, 8.25f}); }},
        {"moved again", [&] { transform->SetPosition(transform->Position() + Vector3(0, -0.0001f, -0.0583f)); }},
        {"turned", [&] { transform->SetLocalRotation(Quaternion::Euler({0, 37, 0})); }},
        {"moved after turning", [&] { transform->SetLocalPosition({1, 2, 3}); }},
        {"stretched", [&] { transform->SetLocalScale({1.5f, 0.75f, 2}); }},
        {"stretched along its up axis alone", [&] { transform->SetLocalScale({1.5f, 1.25f, 2}); }},
        {"its parent turned", [&] { carrier->SetLocalRotation(Quaternion::Euler({10, 0, -20})); }},
        {"its parent moved", [&] { carrier->SetLocalPosition({0.5f, -0.25f, 6}); }},
        {"given a new centre", [&] { walker->SetCenter({0.1f, 1, -0.2f}); }},
        {"given a new radius and skin",
         [&] {
             walker->SetRadius(0.6f);
             walker->SetSkinWidth(0.02f);
         }},
        {"given a new height, step and slope",
         [&] {
             walker->SetHeight(0.5f);
             walker->SetStepOffset(0.1f);
             walker->SetSlopeLimit(20);
         }},
        {"stretched beyond numbers", [&] { transform->SetLocalScale({1, std::numeric_limits<float>::infinity(), 1}); }},
        {"stretched back", [&] { transform->SetLocalScale({1, 1, 1}); }},
        {"moved at last", [&] { transform->SetLocalPosition({2, 2, 2.5f}); }},
    };
    const auto bits = [](Vector3 vector) {
        std::array<std::uint32_t, 3> out{};
        std::memcpy(out.data(), &vector, sizeof(out));
        return out;
    };
    const Vector3 motions[] = {{0.05f, -0.3f, 0.02f}, {0.4f, -0.01f, 0}, {0, -0.02f, 0}, {-0.2f, 0.1f, 0.3f}};
    for (const Change& change : changes) {
        change.make();
        // A refresh after the moves before the change places the changed shape.
        Physics::SyncTransforms();
        ASSERT_TRUE(HoldsWhatItPlaces(*walker)) << change.name;
        // Made with other axes, so that its first move works its shape out for the walker's.
        const auto fresh = SceneObject::Create("Fresh", carrier)->AddComponent<CharacterController>();
        fresh->GetTransform()->SetLocalScale({3, 3, 3});
        fresh->SetShape(walker->Height(), walker->Radius(), walker->Center());
        fresh->SetSkinWidth(walker->SkinWidth());
        fresh->SetStepOffset(walker->StepOffset());
        fresh->SetSlopeLimit(walker->SlopeLimit());
        fresh->GetTransform()->SetLocalPosition(transform->LocalPosition());
        fresh->GetTransform()->SetLocalRotation(transform->LocalRotation());
        fresh->GetTransform()->SetLocalScale(transform->LocalScale());
        for (const Vector3& motion : motions) {
            walker->Move(motion);
            fresh->Move(motion);
            ASSERT_EQ(bits(transform->Position()), bits(fresh->GetTransform()->Position())) << change.name;
            ASSERT_EQ(bits(walker->Velocity()), bits(fresh->Velocity())) << change.name;
            ASSERT_EQ(walker->IsGrounded(), fresh->IsGrounded()) << change.name;
            ASSERT_TRUE(HoldsWhatItPlaces(*walker)) << change.name;
        }
        Destroy(fresh->GetSceneObject());
    }
}

/// A controller made afresh as the walker is, at the place and in the turn given, knowing nothing of the world around
/// it yet.
Handle<CharacterController> FreshLike(const CharacterController& walker, Vector3 position, Quaternion rotation) {
    const auto fresh = SceneObject::Create("Fresh")->AddComponent<CharacterController>();
    fresh->GetSceneObject()->SetLayer(walker.GetSceneObject()->Layer());
    fresh->SetContactLayers(walker.ContactLayers());
    fresh->SetShape(walker.Height(), walker.Radius(), walker.Center());
    fresh->SetSkinWidth(walker.SkinWidth());
    fresh->SetStepOffset(walker.StepOffset());
    fresh->SetSlopeLimit(walker.SlopeLimit());
    fresh->GetTransform()->SetLocalScale(walker.GetTransform()->LocalScale());
    fresh->GetTransform()->SetPositionAndRotation(position, rotation);
    return fresh;
}

/// Moves the walker and a fresh controller like it alike, and tells whether they end alike, to the bit, with the
/// collision world holding the walker where it ends. The fresh one is made once the walker has moved, so that the
/// walker's move meets the hierarchy as the caller left it.
testing::AssertionResult MovesAsAFreshOneDoes(CharacterController& walker, Vector3 motion) {
    const Handle<Transform> pose = walker.GetTransform();
    const Vector3 start = pose->Position();
    const Quaternion turn = pose->Rotation();
    walker.Move(motion);
    const auto fresh = FreshLike(walker, start, turn);
    fresh->Move(motion);
    if (testing::AssertionResult held = HoldsWhatItPlaces(walker); !held) {
        Destroy(fresh->GetSceneObject());
        return held;
    }
    const auto bits = [](Vector3 vector) {
        std::array<std::uint32_t, 3> out{};
        std::memcpy(out.data(), &vector, sizeof(out));
        return out;
    };
    const Vector3 position = walker.GetTransform()->Position();
    const Vector3 freshPosition = fresh->GetTransform()->Position();
    const bool isSame = bits(position) == bits(freshPosition) && bits(walker.Velocity()) == bits(fresh->Velocity()) &&
                        walker.IsGrounded() == fresh->IsGrounded();
    Destroy(fresh->GetSceneObject());
    if (isSame) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "ends at " << position.x << ", " << position.y << ", " << position.z
                                       << (walker.IsGrounded() ? " grounded" : "") << " against " << freshPosition.x
                                       << ", " << freshPosition.y << ", " << freshPosition.z
                                       << (fresh->IsGrounded() ? " grounded" : "");
}

// A controller that rests on a floor, the one collider about it, knows it there and moves straight down onto it without
// a walk of the world; every such move must end as the move of a controller that knows nothing does, to the bit, and
// so must every move that the known ground does not decide: over random places on the face and near its edges, heights
// at rest and just off it, skins and falls, walks, rises and no moves, and as the world around changes. A wall put
// near, moved there or taken away, the floor moved, made a trigger or left out by the walker's layers, all undo what
// it knew.
TEST(CharacterControllerOnKnownGroundTest, MovesAsAControllerThatKnowsNothingDoes) {
    const Vector3 floorCenter(12.5f, -1.25f, -7);
    const Vector3 floorSize(20, 2.5f, 30);
    const Handle<Collider> floor = Block(Build::Box, floorCenter, floorSize);
    // Far off, a little lower than the floor will be when it is lowered.
    const Vector3 across(40, 0, 0);
    Block(Build::Box, floorCenter + across - Vector3(0, 2e-3f, 0), floorSize);
    const auto walker = PersonWalker();
    const Handle<Transform> transform = walker->GetTransform();
    const Vector3 fall(0, -0.0123f, 0);
    const auto restAt = [&](Vector3 place) { SetDown(*walker, place, 1); };
    const Vector3 middle = floorCenter + Vector3(0, floorSize.y / 2, 0);
    restAt(middle);
    ASSERT_TRUE(walker->IsGrounded());
    const float restHeight = transform->Position().y;

    Handle<Collider> wall;
    const auto aWhile = [&] {
        for (int move = 0; move < 10; ++move) {
            walker->Move(fall);
        }
    };
    struct Step {
        const char* name;
        std::function<void()> make;
        Vector3 motion;
        bool staysOnKnownGround;
    };
    const Step steps[] = {
        {"learning what lies around", [] {}, fall, false},
        {"resting", [] {}, fall, true},
        {"carried a little", [&] { transform->SetPosition(transform->Position() + Vector3(0.0231f, 0, -0.017f)); },
         fall, true},
        {"falling beyond what it knew", [] {}, {-0.0f, -3, 0}, true},
        {"falling a hair", [] {}, {0, -4e-6f, 0}, false},
        {"walking", [] {}, {0.02f, -0.01f, 0}, false},
        {"rising", [] {}, {0, 0.05f, 0}, false},
        {"standing", [] {}, {}, false},
        {"set down", [&] { restAt(transform->Position()); }, fall, true},
        {"lifted off the floor", [&] { transform->SetPosition(transform->Position() + Vector3(0, 0.001f, 0)); }, fall,
         false},
        {"resting again", [] {}, fall, true},
        {"given a thicker skin", [&] { walker->SetSkinWidth(0.1f); }, fall, false},
        {"given its skin back", [&] { walker->SetSkinWidth(0.08f); }, fall, false},
        {"coming down again", [] {}, fall, false},
        {"resting once more", [] {}, fall, true},
        {"with a wall put near",
         [&] { wall = Block(Build::Box, transform->Position() + Vector3(0.9f, 1, 0), {0.2f, 2, 2}); }, fall, false},
        {"beside the wall", [] {}, fall, false},
        {"with the wall moved away",
         [&] {
             wall->GetTransform()->SetPosition(wall->GetTransform()->Position() + Vector3(5, 0, 0));
             Physics::SyncTransforms();
         },
         fall, false},
        // What it found crowded it walks again only a while later.
        {"a while after the wall moved away", aWhile, fall, true},
        {"far from the wall", [] {}, fall, true},
        {"with the wall put back",
         [&] { wall->GetTransform()->SetPosition(transform->Position() + Vector3(0.9f, 1, 0)); }, fall, true},
        {"with the wall put back and synced", [] { Physics::SyncTransforms(); }, fall, false},
        {"with the wall disabled", [&] { wall->SetEnabled(false); }, fall, false},
        {"a while after the wall was disabled", aWhile, fall, true},
        {"alone again", [] {}, fall, true},
        {"with the floor made a trigger", [&] { floor->SetTrigger(true); }, fall, false},
        // Solid again before a sync, the floor never left its tree: what was known still holds.
        {"with the floor solid again",
         [&] {
             floor->SetTrigger(false);
             restAt(middle);
         },
         fall, true},
        {"on a layer that passes through the floor",
         [&] {
             walker->GetSceneObject()->SetLayer(14);
             Physics::SetLayersCollide(14, 0, false);
         },
         fall, false},
        {"on its own layer again",
         [&] {
             walker->GetSceneObject()->SetLayer(0);
             Physics::SetLayersCollide(14, 0, true);
             restAt(middle);
         },
         fall, false},
        {"resting on its own layer", [] {}, fall, true},
        {"with the floor lowered",
         [&] {
             floor->GetTransform()->SetPosition(floorCenter - Vector3(0, 1e-3f, 0));
             Physics::SyncTransforms();
         },
         fall, false},
        {"resting on the lowered floor", [] {}, fall, true},
        {"on the lowered floor", [] {}, fall, true},
        // What decided its stays on the floor that it knew does not decide them on another.
        {"carried at the same height over a lower floor",
         [&] { transform->SetPosition(transform->Position() + across); }, fall, false},
        {"resting on the lower floor", [] {}, fall, true},
    };
    for (const Step& step : steps) {
        step.make();
        ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, step.motion)) << step.name;
        EXPECT_EQ(walker->StayedOnKnownGround(), step.staysOnKnownGround) << step.name;
    }

    // Random places over the floor and near its edges, at rest and just off it.
    floor->GetTransform()->SetPosition(floorCenter);
    Physics::SyncTransforms();
    restAt(middle);
    std::mt19937 random(73);
    const Vector3 corner = middle + Vector3(floorSize.x, 0, floorSize.z) / 2;
    const float heights[] = {0, 0, 0, 1e-5f, -1e-5f, 1e-4f, -9e-4f, -2e-3f};
    const Vector3 motions[] = {fall, fall, fall, {0, -0.5f, 0}, {0, -1e-6f, 0}, {0.01f, -0.01f, 0.01f}, {0, 0.01f, 0}};
    const float skins[] = {0.08f, 0.08f, 0.02f};
    int stayed = 0;
    std::uniform_real_distribution<float> offset(-0.3f, 0.3f);
    for (int trial = 0; trial < 360; ++trial) {
        // A while near the middle, then about the middle of an edge, then about a corner.
        const Vector3 base = trial < 120 ? middle : trial < 240 ? Vector3(corner.x, corner.y, middle.z) : corner;
        walker->SetSkinWidth(skins[random() % std::size(skins)]);
        const float height = restHeight + heights[random() % std::size(heights)];
        transform->SetPosition(Vector3(base.x + offset(random), height, base.z + offset(random)));
        const Vector3 motion = motions[random() % std::size(motions)];
        ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, motion)) << "trial " << trial;
        stayed += walker->StayedOnKnownGround() ? 1 : 0;
    }
    EXPECT_GT(stayed, 40);
}

// A controller carried over the floor that it rests on, and falling as far at every move with the same skin, limits and
// scales, stays as its last move did wherever its place alone decides that it does. Every such move must still end as
// the move of a controller that knows nothing does, to the bit: carried about within the region that it knows and out
// of it, to the floor's edge and beyond it, and as whatever else decided its last stay changes between two moves.
/// How a carrier puts a controller at its next place: by setting the position of its transform, or through the
/// controller, as a character's carrier places it, so that a stay there leaves the transform as it is.
enum class Carrying {
    BySettingThePosition,
    ByPlacing
};

struct CarriedControllerTest : testing::TestWithParam<Carrying> {
    static void Carry(CharacterController& walker, Vector3 place) {
        Transform& transform = *walker.GetTransform();
        if (GetParam() == Carrying::ByPlacing) {
            walker.Place(transform, place);
        } else {
            transform.SetPosition(place);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, CarriedControllerTest, testing::Values(Carrying::BySettingThePosition, Carrying::ByPlacing));

TEST_P(CarriedControllerTest, MovesAsAControllerThatKnowsNothingDoes) {
    const Vector3 floorCenter(3, -1.25f, 2);
    const Vector3 floorSize(8, 2.5f, 6);
    const Handle<Collider> floor = Block(Build::Box, floorCenter, floorSize);
    const auto walker = PersonWalker();
    const Handle<Transform> transform = walker->GetTransform();
    constexpr Vector3 fall(0, -0.0087f, 0);
    // From a hair above, so that what it learns around lies near.
    const auto restAt = [&](Vector3 place) { SetDown(*walker, place, 0.01f); };
    const Vector3 middle = floorCenter + Vector3(0, floorSize.y / 2, 0);
    restAt(middle);
    ASSERT_TRUE(walker->IsGrounded());

    struct Change {
        const char* name;
        std::function<void()> make;
        Vector3 motion = fall;
    };
    const Change changes[] = {
        {"carried", [] {}},
        {"carried on", [] {}},
        {"carried walking", [] {}, {0.03f, -0.0087f, 0}},
        {"carried falling farther", [] {}, {0, -0.05f, 0}},
        {"carried falling a hair", [] {}, {0, -4e-6f, 0}},
        {"carried as before", [] {}},
        {"given a thinner skin", [&] { walker->SetSkinWidth(0.05f); }},
        {"given its skin back", [&] { walker->SetSkinWidth(0.08f); }},
        {"given a steeper slope limit", [&] { walker->SetSlopeLimit(50); }},
        {"given its slope limit back", [&] { walker->SetSlopeLimit(45); }},
        {"given a lower step", [&] { walker->SetStepOffset(0.2f); }},
        {"given its step back", [&] { walker->SetStepOffset(0.3f); }},
        {"given a wider shape", [&] { walker->SetRadius(0.4f); }},
        {"given its shape back", [&] { walker->SetRadius(0.35f); }},
        {"stretched by a hair", [&] { transform->SetLocalScale({1 + 1.2e-7f, 1, 1 + 1.2e-7f}); }},
        {"stretched back", [&] { transform->SetLocalScale({1, 1, 1}); }},
        {"turned", [&] { transform->SetLocalRotation(Quaternion::Euler({0, 90, 0})); }},
        {"turned back", [&] { transform->SetLocalRotation(Quaternion::Identity()); }},
        {"with the floor made a trigger", [&] { floor->SetTrigger(true); }},
        {"with the floor solid again",
         [&] {
             floor->SetTrigger(false);
             restAt(transform->Position());
         }},
        {"on a layer that passes through the floor",
         [&] {
             walker->GetSceneObject()->SetLayer(14);
             Physics::SetLayersCollide(14, 0, false);
         }},
        {"back on its own layer",
         [&] {
             walker->GetSceneObject()->SetLayer(0);
             Physics::SetLayersCollide(14, 0, true);
             restAt(transform->Position());
         }},
        {"with its layer no longer meeting the floor's", [&] { Physics::SetLayersCollide(0, 0, false); }},
        {"with the layers meeting again",
         [&] {
             Physics::SetLayersCollide(0, 0, true);
             restAt(transform->Position());
         }},
        {"with the floor lowered by a hair",
         [&] {
             floor->GetTransform()->SetPosition(floorCenter - Vector3(0, 1e-4f, 0));
             Physics::SyncTransforms();
         }},
        {"lifted off the floor", [&] { transform->SetPosition(transform->Position() + Vector3(0, 0.001f, 0)); }},
        {"set down again", [&] { restAt(transform->Position()); }},
    };
    // Each change is followed by a walk about a square, a step a frame, which crosses out of the region known.
    const Vector3 paces[] = {{0.07f, 0, 0}, {0, 0, 0.07f}, {-0.07f, 0, 0}, {0, 0, -0.07f}};
    int stayed = 0;
    int moves = 0;
    for (const Change& change : changes) {
        change.make();
        for (const Vector3& pace : paces) {
            for (int step = 0; step < 5; ++step) {
                Carry(*walker, transform->Position() + pace);
                ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, change.motion)) << change.name << ", step " << moves;
                stayed += walker->StayedOnKnownGround() ? 1 : 0;
                ++moves;
            }
        }
    }
    EXPECT_GT(stayed, moves / 2);

    // Under a ceiling a metre over its head, it knows the floor alone; given a step that reaches the ceiling, its move
    // reaches beyond what it knows, and it finds the ceiling there.
    restAt(middle);
    walker->Move(fall);
    walker->Move(fall);
    const Handle<Collider> ceiling = Block(Build::Box, middle + Vector3(0, 2.8f + 1, 0), {4, 0.1f, 4});
    for (int move = 0; move < 3; ++move) {
        Carry(*walker, transform->Position() + Vector3(0.01f, 0, 0));
        ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << "under the ceiling";
    }
    EXPECT_TRUE(walker->StayedOnKnownGround());
    walker->SetStepOffset(1.1f);
    ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << "stepping up to the ceiling";
    EXPECT_FALSE(walker->StayedOnKnownGround());
    walker->SetStepOffset(0.3f);
    Destroy(ceiling->GetSceneObject());

    // Carried over the floor's edge and beyond it, a hair at a time near the edge, past a low block that it walks into
    // on the way.
    Block(Build::Box, {floorCenter.x + 2.5f, 0.02f, floorCenter.z}, {0.1f, 0.04f, 0.1f});
    restAt(middle);
    const float edge = floorCenter.x + floorSize.x / 2 + walker->Radius() + walker->SkinWidth();
    int stayedOnTheWay = 0;
    while (transform->Position().x < edge + 0.1f) {
        const float pace = std::abs(transform->Position().x - edge) < 0.02f ? 0.0011f : 0.07f;
        Carry(*walker, transform->Position() + Vector3(pace, 0, 0));
        ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << "at " << transform->Position().x;
        stayedOnTheWay += walker->StayedOnKnownGround() ? 1 : 0;
    }
    EXPECT_GT(stayedOnTheWay, 10);
    EXPECT_FALSE(walker->IsGrounded());
}

// A carried controller that stays as kept decides most of its stays by the places where it stayed before: at their
// height, to the bit, and within their spans across, or up to a place farther on that it finds to stay too. Every move
// must end as a fresh controller's does, to the bit: carried a hair at a time over each edge of a narrow floor, along
// it out of the regions known, back and forth, and lifted now and then off the floor by a little or by the least step.
TEST_P(CarriedControllerTest, StaysWithinThePlacesWhereItStayedAsAFreshOneDoes) {
    const Vector3 floorCenter(0.5f, -1.25f, 4);
    const Vector3 floorSize(1.4f, 2.5f, 12);
    Block(Build::Box, floorCenter, floorSize);
    const auto walker = PersonWalker();
    const Handle<Transform> transform = walker->GetTransform();
    constexpr Vector3 fall(0, -0.0087f, 0);
    // Over the face while its axis is: across x from -0.2 to 1.2.
    struct Walk {
        const char* name;
        Vector3 start;
        std::function<Vector3(int)> pace;
        int steps;
        /// Every so many steps, it is lifted off the floor before the move.
        int liftEvery = 0;
        float lift = 0;
    };
    const Walk walks[] = {
        {"over the high edge by hairs", {0.95f, 0, 4}, [](int) { return Vector3(0.0013f, 0, 0); }, 260},
        {"over the low edge by hairs", {0.05f, 0, 4}, [](int) { return Vector3(-0.0013f, 0, 0); }, 260},
        {"across to the high edge and back",
         {0.5f, 0, 2},
         [](int step) { return Vector3(step < 60 ? 0.0117f : -0.0117f, 0, 0.001f); },
         120},
        {"along it out of the regions known", {0.5f, 0, -1.5f}, [](int) { return Vector3(0.0021f, 0, 0.047f); }, 200},
        {"back and forth", {0.6f, 0, 3}, [](int step) { return Vector3(0.004f * ((step % 9) - 4), 0, 0.0031f); }, 200},
        {"lifted by a little", {0.3f, 0, 5}, [](int) { return Vector3(0.0029f, 0, -0.0033f); }, 150, 7, 0.001f},
        {"lifted by the least step",
         {0.3f, 0, 5},
         [](int) { return Vector3(0.0029f, 0, -0.0033f); },
         150,
         5,
         std::numeric_limits<float>::denorm_min()},
    };
    for (const Walk& walk : walks) {
        transform->SetPosition(walk.start + Vector3(0, 0.01f, 0));
        walker->Move({0, -0.02f, 0});
        walker->Move(fall);
        walker->Move(fall);
        int stayed = 0;
        for (int step = 0; step < walk.steps; ++step) {
            Vector3 place = transform->Position() + walk.pace(step);
            if (walk.liftEvery > 0 && step % walk.liftEvery == 0) {
                place.y = std::nextafter(place.y + walk.lift, std::numeric_limits<float>::infinity());
            }
            Carry(*walker, place);
            ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << walk.name << ", step " << step;
            stayed += walker->StayedOnKnownGround() ? 1 : 0;
        }
        EXPECT_GT(stayed, walk.steps / 3) << walk.name;
    }
}

// A carried controller walks the region about it reaching farther ahead on the side that it left the last by, and
// keeps the region about its reach alone where the region ahead holds more: carried over a floor toward a post, it
// stays on the ground known around it at every move while the post lies within the region ahead but not about its
// reach; carried on into the post and back out, every move ends as a fresh controller's does, to the bit.
TEST_P(CarriedControllerTest, StaysOnKnownGroundAsItNearsScenery) {
    Block(Build::Box, {0, -1, 0}, {20, 2, 20});
    Block(Build::Box, {0.3f, 1, 6}, {0.4f, 2, 0.4f});
    const auto walker = PersonWalker();
    const Handle<Transform> transform = walker->GetTransform();
    constexpr Vector3 fall(0, -0.0087f, 0);
    SetDown(*walker, {0, 0, 0.5f}, 0.01f);
    walker->Move(fall);
    // At the pace of a run: up to 1.3 m short of the post's near face, on into it, and back.
    constexpr float pace = 0.0583f;
    struct Leg {
        float along;
        int steps;
        bool staysOnKnownGround;
    };
    const Leg legs[] = {{pace, 62, true}, {pace, 36, false}, {-pace, 150, false}};
    for (const Leg& leg : legs) {
        int stayed = 0;
        for (int step = 0; step < leg.steps; ++step) {
            Carry(*walker, transform->Position() + Vector3(0.0007f, 0, leg.along));
            ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << "leg " << &leg - legs << ", step " << step;
            stayed += walker->StayedOnKnownGround() ? 1 : 0;
        }
        if (leg.staysOnKnownGround) {
            EXPECT_EQ(stayed, leg.steps);
        }
    }
}

// The places where a carried controller stayed hold for the shape that stayed there: given a new shape that leaves its
// lower end off the floor, over a place within their span, it falls as a fresh one does.
TEST(CharacterControllerOnKnownGroundTest, AReshapedControllerFallsWithinThePlacesWhereItStayed) {
    Block(Build::Box, {0, -1, 0}, {20, 2, 20});
    const auto walker = SceneObject::Create("Walker")->AddComponent<CharacterController>();
    const Handle<Transform> transform = walker->GetTransform();
    constexpr Vector3 fall(0, -0.0087f, 0);
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"its centre raised", [&] { walker->SetCenter({0, 0.95f, 0}); }},
        {"its height shortened", [&] { walker->SetHeight(1.7f); }},
    };
    for (const Change& change : changes) {
        walker->SetShape(1.8f, 0.35f, {0, 0.9f, 0});
        transform->SetPosition({0.5f, 0.01f, 0.5f});
        walker->Move({0, -0.02f, 0});
        walker->Move(fall);
        walker->Move(fall);
        // Carried to and fro at rest, so that it knows a span of places where it stays.
        const Vector3 rest = transform->Position();
        for (const float across : {0.0f, 0.25f, 0.5f, 0.25f}) {
            transform->SetPosition(rest + Vector3(across, 0, 0));
            ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << change.name;
        }
        ASSERT_TRUE(walker->StayedOnKnownGround()) << change.name;
        change.make();
        transform->SetPosition(rest + Vector3(0.125f, 0, 0));
        EXPECT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << change.name;
        EXPECT_LT(transform->Position().y, rest.y) << change.name;
    }
}

// Where a kept stay's places are said to hold the volumes of an upright shape, its capsule at each of them, at the
// corners of their spans and between, is no empty volume; and they are said to for every shape and place that a
// walker stands at, up to shapes 2^50 across and places as far as floats reach.
TEST(CharacterControllerOnKnownGroundTest, PlacesSaidToHoldAShapesVolumesHoldThemWhereverTheyLie) {
    using Places = CharacterController::KnownGround::KeptStay::Places;
    constexpr float far = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    struct Shape {
        const char* name;
        Vector3 scales;
        Vector3 center;
        bool isBounded;
    };
    const Shape shapes[] = {
        {"a person", Vector3::One(), {0, 0.9f, 0}, true},
        {"stretched up to 2^50", {1, 0x1p50f, 1}, {0, 0.5f, 0}, true},
        {"centred 2^50 away", Vector3::One(), {0x1p50f, 0, -0x1p50f}, true},
        {"stretched up past 2^50", {1, 0x1p51f, 1}, {0, 0.5f, 0}, false},
        {"stretched up past a finite diagonal", {1, 0x1p66f, 1}, {0, 0.5f, 0}, false},
        {"stretched across past a finite diagonal", {0x1p66f, 1, 0x1p66f}, {}, false},
        {"centred past a finite diagonal's reach", Vector3::One(), {0x1p70f, 0, 0}, false},
    };
    struct Span {
        const char* name;
        Places places;
        bool isFinite;
    };
    const Span spans[] = {
        {"about the origin", {.height = 0.01f, .low = {-1, 0.5f}, .high = {1, 2}, .isKnown = true}, true},
        {"2^100 away",
         {.height = 0x1p100f, .low = {0x1p100f, -0x1p100f}, .high = {0x1p101f, 0}, .isKnown = true},
         true},
        {"as far as floats reach", {.height = -far, .low = {-far, -far}, .high = {far, far}, .isKnown = true}, true},
        {"reaching infinity", {.height = 0, .low = {0, 0}, .high = {infinity, 1}, .isKnown = true}, false},
        {"at an infinite height", {.height = -infinity, .low = {0, 0}, .high = {1, 1}, .isKnown = true}, false},
        {"at no height", {.height = std::nanf(""), .low = {0, 0}, .high = {1, 1}, .isKnown = true}, false},
    };
    for (const Shape& shape : shapes) {
        const Matrix4 axes = Matrix4::Compose({}, {}, shape.scales);
        const auto upright = CharacterController::UprightShape::Of(axes, shape.scales, shape.center, 0.35f, 1.8f);
        for (const Span& span : spans) {
            const Places& places = span.places;
            const bool holds = places.HoldVolumesOf(upright);
            EXPECT_EQ(holds, shape.isBounded && span.isFinite) << shape.name << ", " << span.name;
            if (!holds) {
                continue;
            }
            for (const float x : {places.low[0], places.low[0] / 2 + places.high[0] / 2, places.high[0]}) {
                for (const float z : {places.low[1], places.low[1] / 2 + places.high[1] / 2, places.high[1]}) {
                    const Vector3 place(x, places.height, z);
                    const Geometry::Volume volume(upright.At(Matrix4::Compose(place, {}, shape.scales)));
                    EXPECT_FALSE(volume.IsEmpty()) << shape.name << ", " << span.name << " at " << x << ", " << z;
                }
            }
        }
    }
}

// A carried controller that stays as it was kept places the volume that a fresh one does, and the collision world holds
// it as a refresh leaves it, for a shape of a person's size and for one stretched tall past what a kept stay is known
// to hold.
TEST(CharacterControllerOnKnownGroundTest, ACarriedControllerStayingAsKeptHoldsWhatAFreshOneDoes) {
    Block(Build::Box, {0, -1, 0}, {20, 2, 20});
    const auto walker = PersonWalker();
    const Handle<Transform> transform = walker->GetTransform();
    constexpr Vector3 fall(0, -0.0087f, 0);
    struct Stretch {
        float height;
        int leastStays;
    };
    for (const Stretch stretch : {Stretch{1, 150}, Stretch{1e3f, 150}, Stretch{2e15f, 0}, Stretch{2e19f, 0}}) {
        transform->SetLocalScale({1, stretch.height, 1});
        transform->SetPosition({0.5f, 0.01f, 0.5f});
        walker->Move({0, -0.02f, 0});
        int stayed = 0;
        const Vector3 rest = transform->Position();
        // Across and along the floor, far enough for its leaf to grow; placed as a carrier places it, so that a stay
        // leaves it where it is.
        for (int step = 0; step < 160; ++step) {
            walker->Place(*transform, rest + Vector3(0.01f * static_cast<float>(step % 13), 0, 0.05f * step));
            ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << stretch.height << ", step " << step;
            stayed += walker->StayedOnKnownGround() ? 1 : 0;
        }
        EXPECT_GE(stayed, stretch.leastStays) << stretch.height;
    }
}

// A controller placed as a carrier places it, staying as it was kept, falls as a fresh one does once anything else
// that decided the stay changes while the hierarchy stays as it was: its ground, its layers or the ground's, or its
// limits.
TEST(CharacterControllerOnKnownGroundTest,
     APlacedControllerStayingAsKeptFallsAsAFreshOneOnceWhatDecidedTheStayChanges) {
    constexpr int otherLayer = 14;
    struct Change {
        const char* name;
        std::function<void(CharacterController&, Collider&)> make;
    };
    const Change changes[] = {
        {"its ground lowered by less than the fall",
         [](CharacterController&, Collider& floor) {
             const Handle<Transform> transform = floor.GetTransform();
             transform->SetPosition(transform->Position() - Vector3(0, 0.004f, 0));
             Physics::SyncTransforms();
         }},
        {"its ground made a trigger", [](CharacterController&, Collider& floor) { floor.SetTrigger(true); }},
        {"its layer no longer meeting the ground's",
         [](CharacterController&, Collider&) { Physics::SetLayersCollide(0, 0, false); }},
        {"on a layer that passes through the ground",
         [](CharacterController& walker, Collider&) {
             Physics::SetLayersCollide(otherLayer, 0, false);
             walker.GetSceneObject()->SetLayer(otherLayer);
         }},
        {"meeting no layer of the ground's",
         [](CharacterController& walker, Collider&) { walker.SetContactLayers(~1u); }},
        {"given a thinner skin", [](CharacterController& walker, Collider&) { walker.SetSkinWidth(0.05f); }},
    };
    constexpr Vector3 fall(0, -0.0087f, 0);
    float across = 0;
    for (const Change& change : changes) {
        Physics::SetLayersCollide(0, 0, true);
        Physics::SetLayersCollide(otherLayer, 0, true);
        // Each on a floor of its own, far from the others.
        across += 100;
        const Handle<Collider> floor = Block(Build::Box, {across, -1, 0}, {20, 2, 20});
        const auto walker = PersonWalker();
        const Handle<Transform> transform = walker->GetTransform();
        SetDown(*walker, {across, 0, 0}, 0.01f);
        for (int step = 0; step < 4; ++step) {
            walker->Place(*transform, transform->Position() + Vector3(0.03f, 0, 0.01f));
            walker->Move(fall);
        }
        ASSERT_TRUE(walker->StayedOnKnownGround()) << change.name;
        const float height = transform->Position().y;
        change.make(*walker, *floor);
        walker->Place(*transform, transform->Position() + Vector3(0.03f, 0, 0.01f));
        ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << change.name;
        EXPECT_FALSE(walker->StayedOnKnownGround()) << change.name;
        EXPECT_LT(transform->Position().y, height) << change.name;
    }
}

// A world scaled up as a whole, past the parts that a kept stay's places are known to hold the volumes of: a controller
// carried there, placed as a carrier places it, stays as it was kept, asks whether its volume is empty, and places the
// volume that a fresh one does, held as a refresh leaves it.
TEST(CharacterControllerOnKnownGroundTest,
     AControllerStayingAsKeptInAWorldScaledPastItsKnownPartsHoldsWhatAFreshOneDoes) {
    constexpr float scale = 1e16f;
    Block(Build::Box, Vector3(0, -1, 0) * scale, Vector3(20, 2, 20) * scale);
    const auto walker = PersonWalker();
    const Handle<Transform> transform = walker->GetTransform();
    transform->SetLocalScale(Vector3(1, 1, 1) * scale);
    transform->SetPosition(Vector3(0.5f, 0.01f, 0.5f) * scale);
    walker->Move(Vector3(0, -0.02f, 0) * scale);
    const Vector3 fall = Vector3(0, -0.0087f, 0) * scale;
    const Vector3 rest = transform->Position();
    int stayed = 0;
    for (int step = 0; step < 60; ++step) {
        walker->Place(*transform, rest + Vector3(0.01f * static_cast<float>(step % 13), 0, 0.05f * step) * scale);
        ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << "step " << step;
        stayed += walker->StayedOnKnownGround() ? 1 : 0;
    }
    EXPECT_GE(stayed, 50);
}

// A controller placed as a carrier places it, staying as it was kept, that is made a trigger or a solid again between
// two moves, goes on as a fresh one does, and the collision world then holds it where a refresh would, in the tree of
// its new kind, before any sync moves it there.
TEST(CharacterControllerOnKnownGroundTest, APlacedControllerStayingAsKeptIsHeldInTheTreeOfItsNewKind) {
    Block(Build::Box, {0, -1, 0}, {20, 2, 20});
    const auto walker = PersonWalker();
    const Handle<Transform> transform = walker->GetTransform();
    SetDown(*walker, {0, 0, 0}, 0.01f);
    constexpr Vector3 fall(0, -0.0087f, 0);
    const auto carry = [&] { walker->Place(*transform, transform->Position() + Vector3(0.03f, 0, 0.01f)); };
    for (const bool isTrigger : {true, false}) {
        for (int step = 0; step < 4; ++step) {
            carry();
            ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << isTrigger << ", step " << step;
        }
        ASSERT_TRUE(walker->StayedOnKnownGround()) << isTrigger;
        walker->SetTrigger(isTrigger);
        carry();
        EXPECT_TRUE(MovesAsAFreshOneDoes(*walker, fall)) << (isTrigger ? "made a trigger" : "made a solid again");
    }
}

// A move whose motion is not finite does nothing, also to a controller carried over the ground that it stays on as it
// was kept: it stays where it is, to the bit, and its next move made as the kept ones were ends as a fresh one's does.
TEST(CharacterControllerOnKnownGroundTest, AMotionThatIsNotFiniteLeavesAControllerStayingAsKeptWhereItIs) {
    Block(Build::Box, {0, -1, 0}, {20, 2, 20});
    const auto walker = PersonWalker();
    const Handle<Transform> transform = walker->GetTransform();
    constexpr Vector3 fall(0, -0.0087f, 0);
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const Vector3 motions[] = {
        {0, std::nanf(""), 0}, {0, -infinity, 0}, {infinity, -0.0087f, 0}, {0, -0.0087f, -infinity}};
    for (const Vector3 motion : motions) {
        transform->SetPosition({0.5f, 0.01f, 0.5f});
        walker->Move({0, -0.02f, 0});
        for (int step = 0; step < 4; ++step) {
            transform->SetPosition(transform->Position() + Vector3(0.01f, 0, 0.01f));
            ASSERT_TRUE(MovesAsAFreshOneDoes(*walker, fall));
        }
        ASSERT_TRUE(walker->StayedOnKnownGround());
        const Vector3 rest = transform->Position();
        walker->Move(motion);
        const Vector3 after = transform->Position();
        EXPECT_EQ(std::memcmp(&rest, &after, sizeof(Vector3)), 0);
        EXPECT_FALSE(walker->StayedOnKnownGround());
        EXPECT_TRUE(MovesAsAFreshOneDoes(*walker, fall));
        EXPECT_TRUE(walker->StayedOnKnownGround());
    }
}

// A controller passes through what is below it in the hierarchy: carried over its ground after the ground was put
// below it, it falls through, although no solid changed.
TEST_P(CarriedControllerTest, FallsThroughGroundPutBelowIt) {
    const Handle<Collider> floor = Block(Build::Box, {0, -1, 0}, {20, 2, 20});
    const auto walker = PersonWalker();
    const Handle<Transform> transform = walker->GetTransform();
    SetDown(*walker, {0, 0, 0}, 1);
    const Vector3 fall(0, -0.0087f, 0);
    // Resting, it learns what lies around.
    walker->Move(fall);
    walker->Move(fall);
    for (int move = 0; move < 3; ++move) {
        Carry(*walker, transform->Position() + Vector3(0.05f, 0, 0));
        walker->Move(fall);
        ASSERT_TRUE(walker->StayedOnKnownGround());
    }
    floor->GetSceneObject()->SetParent(walker->GetSceneObject());
    const float height = transform->Position().y;
    Carry(*walker, transform->Position() + Vector3(0.05f, 0, 0));
    walker->Move(fall);
    EXPECT_FALSE(walker->StayedOnKnownGround());
    EXPECT_LT(transform->Position().y, height);
}

/// A controller under two parents, and another parent beside them to be carried to.
struct PlacedChain {
    explicit PlacedChain(const char* name) {
        root = SceneObject::Create(name)->GetTransform();
        // A root far off and a carrier a little off it, so that the parents' sum does not give every place back
        // exactly.
        root->SetLocalPosition({1000, 0, 0});
        carrier = SceneObject::Create("Carrier", root)->GetTransform();
        carrier->SetLocalPosition({0.013031f, 0, 0.011f});
        other = SceneObject::Create("Other", root)->GetTransform();
        other->SetLocalPosition({0.5f, 0, -0.25f});
        walker = PersonWalker(carrier);
    }

    Handle<Transform> root;
    Handle<Transform> carrier;
    Handle<Transform> other;
    Handle<CharacterController> walker;
};

// A controller placed again where it was placed, or coming to rest where its placement put it, ends where setting
// its transform's world position leaves it, to the bit, as one that always sets it does: under parents whose sum gives
// a place back only nearly, with its own pose, its parents' or its parent changed between, and at places of NaN and of
// negative zeros. Placed again with nothing changed, or at rest where it was put, it leaves its pose as it was.
TEST(CharacterControllerPlacementTest, APlacementOrARestWhereTheLastPlacementLeftItEndsAsSettingThePositionDoes) {
    Block(Build::Box, {1000, -1, 0}, {400, 2, 400});
    PlacedChain fast("Fast");
    PlacedChain slow("Slow");
    const Vector3 fall(0, -0.0123f, 0);
    // A transform marked stale, which changes nothing of it, has the placements and moves of its controller set the
    // position again.
    const auto always = [](PlacedChain& chain) { chain.walker->GetTransform()->FieldsWritten(); };
    const auto bits = [](Vector3 vector) {
        std::array<std::uint32_t, 3> out{};
        std::memcpy(out.data(), &vector, sizeof(out));
        return out;
    };
    // Where it comes to rest on the floor.
    for (PlacedChain* chain : {&fast, &slow}) {
        chain->walker->Place(*chain->walker->GetTransform(), {1002, 1, 3});
        chain->walker->Move({0, -2, 0});
        ASSERT_TRUE(chain->walker->IsGrounded());
    }
    const float rest = fast.walker->GetTransform()->Position().y;
    // Along a line at rest height, the first place that its parents give back exactly, and the first that they give
    // back only nearly, so that setting the position there again moves the local position.
    const auto firstAlong = [&](bool exactly) {
        const Handle<Transform> probe = SceneObject::Create("Probe", slow.carrier)->GetTransform();
        for (int step = 0; step < 1000; ++step) {
            const Vector3 place(1002 + 0.0137f * static_cast<float>(step), rest, 3.01f);
            probe->SetPosition(place);
            const Vector3 local = probe->LocalPosition();
            probe->SetPosition(probe->Position());
            if ((bits(probe->Position()) == bits(place)) == exactly &&
                (bits(probe->LocalPosition()) == bits(local)) == exactly) {
                Destroy(probe->GetSceneObject());
                return place;
            }
        }
        throw std::logic_error("No such place along the line");
    };
    const Vector3 exact = firstAlong(true);
    const Vector3 near = firstAlong(false);
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    enum class Then {
        PlacedAgain,
        Rests
    };
    /// What the step after the change does to the fast one's pose version: where its parents' or its own pose changed,
    /// whether setting the position moves the local position depends on how the sums fall.
    enum class Pose {
        Kept,
        Moved,
        Either
    };
    struct Row {
        const char* name;
        Vector3 place;
        std::function<void(PlacedChain&)> change;
        Then then;
        Pose pose;
    };
    const auto none = [](PlacedChain&) {};
    const Row rows[] = {
        {"placed again", exact, none, Then::PlacedAgain, Pose::Kept},
        {"placed again where it was put only nearly", near, none, Then::PlacedAgain, Pose::Kept},
        {"at rest where it was put", exact, none, Then::Rests, Pose::Kept},
        {"at rest where it was put only nearly", near, none, Then::Rests, Pose::Moved},
        {"placed again at negative zeros", {-0.0f, rest, -0.0f}, none, Then::PlacedAgain, Pose::Kept},
        {"placed again at NaN", {NaN, rest, 3}, none, Then::PlacedAgain, Pose::Either},
        {"at rest where it was put, after NaN", exact, none, Then::Rests, Pose::Kept},
        // Its local position stepped by the least amounts that its parents' sum still gives back as the same place:
        // a move that comes to rest there has to set the local position that the place gives again.
        {"at rest where it was put, after its local position was set a hair off", exact,
         [&](PlacedChain& chain) {
             const Handle<Transform> transform = chain.walker->GetTransform();
             Vector3 local = transform->LocalPosition();
             for (int step = 0; step < 64; ++step) {
                 local.x = std::nextafter(local.x, std::numeric_limits<float>::infinity());
                 transform->SetLocalPosition(local);
                 if (bits(transform->Position()) == bits(exact))
                     return;
             }
             throw std::logic_error("No local position a hair off gives the same place");
         },
         Then::Rests, Pose::Either},
        {"placed again after its own local position was set", exact,
         [](PlacedChain& chain) {
             const Handle<Transform> transform = chain.walker->GetTransform();
             transform->SetLocalPosition(transform->LocalPosition() + Vector3(0.5f, 0, 0));
         },
         Then::PlacedAgain, Pose::Either},
        {"at rest after its carrier moved", near,
         [](PlacedChain& chain) {
             chain.carrier->SetLocalPosition(chain.carrier->LocalPosition() + Vector3(0.25f, 0, 0));
         },
         Then::Rests, Pose::Either},
        {"placed again after its root moved a hair", near,
         [](PlacedChain& chain) { chain.root->SetLocalPosition(chain.root->LocalPosition() + Vector3(1e-4f, 0, 0)); },
         Then::PlacedAgain, Pose::Either},
        {"placed again after its carrier turned", exact,
         [](PlacedChain& chain) { chain.carrier->SetLocalRotation(Quaternion::Euler(0, 30, 0)); }, Then::PlacedAgain,
         Pose::Either},
        {"at rest after its carrier turned back", exact,
         [](PlacedChain& chain) { chain.carrier->SetLocalRotation(Quaternion::Identity()); }, Then::Rests,
         Pose::Either},
        {"placed again after its carrier stretched", near,
         [](PlacedChain& chain) { chain.carrier->SetLocalScale({1.5f, 1, 0.75f}); }, Then::PlacedAgain, Pose::Either},
        {"at rest after its carrier shrank back", near,
         [](PlacedChain& chain) { chain.carrier->SetLocalScale({1, 1, 1}); }, Then::Rests, Pose::Either},
        {"placed again after it was carried to another parent", exact,
         [](PlacedChain& chain) { chain.walker->GetTransform()->SetParent(chain.other, KeepPose::Local); },
         Then::PlacedAgain, Pose::Either},
        {"at rest after it was carried back", near,
         [](PlacedChain& chain) { chain.walker->GetTransform()->SetParent(chain.carrier, KeepPose::Local); },
         Then::Rests, Pose::Either},
    };
    for (const Row& row : rows) {
        for (PlacedChain* chain : {&fast, &slow}) {
            if (chain == &slow)
                always(*chain);
            chain->walker->Place(*chain->walker->GetTransform(), row.place);
            row.change(*chain);
        }
        const std::uint32_t version = fast.walker->GetTransform()->PoseVersion();
        for (PlacedChain* chain : {&fast, &slow}) {
            if (chain == &slow)
                always(*chain);
            if (row.then == Then::PlacedAgain)
                chain->walker->Place(*chain->walker->GetTransform(), row.place);
            else
                chain->walker->Move(fall);
        }
        const Handle<Transform> placed = fast.walker->GetTransform();
        const Handle<Transform> set = slow.walker->GetTransform();
        EXPECT_EQ(bits(placed->LocalPosition()), bits(set->LocalPosition())) << row.name;
        EXPECT_EQ(bits(placed->Position()), bits(set->Position())) << row.name;
        EXPECT_EQ(bits(fast.walker->Velocity()), bits(slow.walker->Velocity())) << row.name;
        EXPECT_EQ(fast.walker->IsGrounded(), slow.walker->IsGrounded()) << row.name;
        if (row.pose != Pose::Either)
            EXPECT_EQ(placed->PoseVersion() == version, row.pose == Pose::Kept) << row.name;
    }
}

} // namespace
} // namespace Engine::Scenery
