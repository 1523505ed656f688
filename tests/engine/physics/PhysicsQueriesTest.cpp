#include "Scenery.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/private/CollisionWorld.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "support/engine/Frames.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <tuple>

namespace Engine::Scenery {
namespace {

struct PhysicsQueriesTest : BothBuilds {};
INSTANTIATE_TEST_SUITE_P(, PhysicsQueriesTest, testing::Values(Build::Box, Build::Mesh));

TEST_P(PhysicsQueriesTest, RayHitsEveryFaceOfAScaledTurnedBlock) {
    const Vector3 center(5, 6, 7);
    const Vector3 size(2, 4, 6);
    const auto block = Block(center, size, {20, 30, 40});
    for (int face = 0; face < 6; ++face) {
        Vector3 normal;
        normal[face / 2] = face % 2 == 0 ? 1 : -1;
        normal = Quaternion::Euler(20, 30, 40) * normal;
        const auto hit = Physics::Raycast({center + normal * 10, -normal});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 10 - size[face / 2] / 2, 1e-4);
        EXPECT_TRUE(IsNear(hit->normal, normal));
        EXPECT_TRUE(IsNear(hit->point, center + normal * (size[face / 2] / 2)));
        EXPECT_EQ(hit->collider, block);
        EXPECT_EQ(hit->triangleIndex >= 0, GetParam() == Build::Mesh);
        EXPECT_FALSE(Physics::Raycast({center + normal * 10, -normal}, 6.9f));
    }
}

TEST_P(PhysicsQueriesTest, SphereAndCapsuleMeetFacesAndEdges) {
    Block({0, -1, 0}, {4, 2, 4});
    EXPECT_NEAR(Physics::SphereCast({{1, 5, 0}, Vector3::Down()}, 0.5f, 10)->distance, 4.5f, 1e-3);

    const auto edge = Physics::SphereCast({{2.3f, 5, 0}, Vector3::Down()}, 0.5f, Math::INFINITE);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->distance, 4.6f, 1e-3);
    EXPECT_TRUE(IsNear(edge->normal, {0.6f, 0.8f, 0}));
    EXPECT_TRUE(IsNear(edge->point, {2, 0, 0}));
    EXPECT_FALSE(Physics::SphereCast({{2.51f, 5, 0}, Vector3::Down()}, 0.5f, 10));

    EXPECT_NEAR(Physics::CapsuleCast({{9, -9, 0}, {9, 9, 0}, 1}, Vector3::Left(), 10).value().distance, 6, 1e-3);
    EXPECT_EQ(Physics::CapsuleCast({{0, 0.5f, 0}, {0, 3, 0}, 1}, Vector3::Up(), 1).value().distance, 0);
    EXPECT_EQ(Physics::CapsuleCast({{0, 0.5f, 0}, {0, 3, 0}, 1}, {}, 0).value().distance, 0);
}

// A sphere's cast finds to the bit what the cast of a capsule whose ends are one point finds when its direction is
// given at twice the length, which it must shorten to one: a direction of length one is taken as it stands.
TEST_P(PhysicsQueriesTest, ASphereCastFindsToTheBitWhatACapsuleOfNoLengthFinds) {
    const auto block = Block({0, -1, 0}, {4, 2, 4}, {0, 20, 10});
    Ball({3, 1, 1}, 0.75f);
    Physics::SyncTransforms();
    const struct {
        Vector3 origin;
        Vector3 direction;
        float radius;
        float reach;
    } casts[] = {
        {{1, 5, 0}, Vector3::Down(), 0.5f, 10},
        {{2.3f, 5, 0.2f}, Vector3::Down(), 0.5f, Math::INFINITE},
        {{-8, 0.5f, 1}, Vector3::Right(), 0.3f, 20},
        {{-8, 0.5f, 1}, {0.6f, -0.1f, 0}, 0.3f, 20},
        {{6, 6, 6}, Vector3(-1, -1, -1).Normalized(), 0.25f, 30},
        {{6, 6, 6}, {-0.3f, -0.2f, -0.4f}, 0.25f, 30},
        {{0, 0.2f, 0}, Vector3::Up(), 0.4f, 5},
        {{1, 5, 0}, Vector3::Down(), -0.5f, 10},
        {{1, 5, 0}, Vector3::Down(), 0.5f, 4},
        {{40, 5, 0}, Vector3::Left(), 0.5f, Math::INFINITE},
        {{1, 5, 0}, {}, 0.5f, 10},
    };
    int index = 0;
    for (const auto& [origin, direction, radius, reach] : casts) {
        const std::string what = "cast " + std::to_string(index++);
        std::array<RaycastHit, 4> spheres;
        std::array<RaycastHit, 4> capsules;
        // A ray keeps its direction at unit length.
        const Ray ray(origin, direction);
        const int count = Physics::SphereCast(ray, radius, spheres, reach);
        ASSERT_EQ(Physics::CapsuleCast({origin, origin, radius}, ray.direction * 2, capsules, reach), count) << what;
        for (int i = 0; i < count; ++i) {
            const RaycastHit& sphere = spheres.at(static_cast<std::size_t>(i));
            const RaycastHit& capsule = capsules.at(static_cast<std::size_t>(i));
            EXPECT_EQ(sphere.distance, capsule.distance) << what;
            EXPECT_EQ(sphere.point, capsule.point) << what;
            EXPECT_EQ(sphere.normal, capsule.normal) << what;
            EXPECT_EQ(sphere.collider, capsule.collider) << what;
            EXPECT_EQ(sphere.triangleIndex, capsule.triangleIndex) << what;
        }
    }
    EXPECT_EQ(Physics::SphereCast({{1, 5, 0}, Vector3::Down()}, 0.5f, 10).value().collider, block);
}

// A whole sync that looks at the proxies' trees only after a collider changed its kind leaves nothing for a sync that
// looks at every proxy to do, whatever changed before it: the second refreshes nothing.
TEST(PhysicsTest, AWholeSyncLeavesNothingForOneThatChecksEveryTree) {
    CollisionWorld& world = CollisionWorld::Get();
    const Handle<Collider> block = Block(Build::Box, {0, 0.5f, 0}, {2, 1, 2});
    const Handle<SphereCollider> ball = Ball({3, 1, 0}, 0.5f);
    const Handle<CharacterController> controller = SceneObject::Create()->AddComponent<CharacterController>();
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"the block made a trigger", [&] { block->SetTrigger(true); }},
        {"the block moved", [&] { block->GetTransform()->SetPosition({0, 2, 0}); }},
        {"the block made solid and moved",
         [&] {
             block->SetTrigger(false);
             block->GetTransform()->SetPosition({0, 0.5f, 0});
         }},
        {"the ball made a trigger twice over",
         [&] {
             ball->SetTrigger(true);
             ball->SetTrigger(false);
             ball->SetTrigger(true);
         }},
        {"the ball made solid while disabled, then enabled",
         [&] {
             ball->SetEnabled(false);
             ball->SetTrigger(false);
             ball->SetEnabled(true);
         }},
        {"the ball moved to another layer", [&] { ball->GetSceneObject()->SetLayer(5); }},
        {"the controller made a trigger", [&] { controller->SetTrigger(true); }},
        {"the controller made solid and the ball moved",
         [&] {
             controller->SetTrigger(false);
             ball->GetTransform()->SetPosition({3, 2, 0});
         }},
        {"the ball's shape grown", [&] { ball->SetRadius(1); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        world.SyncTransforms();
        const std::uint64_t changes = world.Changes();
        world.SyncTransforms(CollisionWorld::TreeCheck::Always);
        EXPECT_EQ(world.Changes(), changes) << what;
    }
}

// A sphere cast straight down, as a ground test casts onto floors, finds to the bit what the general cast of a capsule
// of no length finds, each hit's every field in the same order: from random places over floors stacked at several
// heights, near their edges and beside them, over a turned block, a block of triangles, a ball, a floor on a layer that
// the mask leaves out and one made solid from a trigger since the last sync, into buffers that hold one hit, two and
// six.
TEST(PhysicsTest, ASphereCastStraightDownFindsToTheBitWhatTheGeneralCastFinds) {
    Block(Build::Box, {0, -0.5f, 0}, {20, 1, 20});
    Block(Build::Box, {2, 1.25f, -1}, {3, 0.5f, 4});
    Block(Build::Box, {2.5f, 2.5f, -1.5f}, {1, 0.2f, 1});
    Block(Build::Box, {-4, 0.75f, 3}, {2, 0.5f, 2}, {0, 30, 0});
    Block(Build::Mesh, {4, 0.5f, 4}, {2, 1, 2});
    Ball({-3, 1, -3}, 0.75f);
    Block(Build::Box, {-6, 1, -6}, {2, 0.5f, 2})->GetSceneObject()->SetLayer(5);
    const Handle<Collider> madeSolid = Block(Build::Box, {6, 1.5f, -5}, {2, 0.5f, 2});
    madeSolid->SetTrigger(true);
    Physics::SyncTransforms();
    madeSolid->SetTrigger(false);

    std::mt19937 random(10);
    std::uniform_real_distribution<float> across(-8, 8);
    std::uniform_real_distribution<float> up(0.5f, 4);
    std::uniform_real_distribution<float> size(0.05f, 0.8f);
    const QueryFilter filters[] = {{}, {.layerMask = ~(1 << 5), .hitTriggers = false}};
    const std::size_t capacities[] = {1, 2, 6};
    int hits = 0;
    int several = 0;
    int solidSinceTheSync = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const Vector3 origin(across(random), up(random), across(random));
        const float radius = size(random);
        const float reach = trial % 5 == 0 ? Math::INFINITE : up(random);
        const QueryFilter filter = filters[trial % 2];
        const std::size_t capacity = capacities[static_cast<std::size_t>(trial) % std::size(capacities)];
        std::array<RaycastHit, 6> down;
        std::array<RaycastHit, 6> general;
        const int count =
            Physics::SphereCast({origin, Vector3::Down()}, radius, {down.data(), capacity}, reach, filter);
        ASSERT_EQ(Physics::CapsuleCast({origin, origin, radius}, Vector3::Down() * 2, {general.data(), capacity}, reach,
                                       filter),
                  count)
            << trial;
        hits += count;
        several += count > 1 ? 1 : 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            EXPECT_EQ(std::memcmp(&down[i].distance, &general[i].distance, sizeof(float)), 0) << trial << ", " << i;
            EXPECT_EQ(std::memcmp(&down[i].point, &general[i].point, sizeof(Vector3)), 0) << trial << ", " << i;
            EXPECT_EQ(std::memcmp(&down[i].normal, &general[i].normal, sizeof(Vector3)), 0) << trial << ", " << i;
            EXPECT_EQ(down[i].collider, general[i].collider) << trial << ", " << i;
            EXPECT_EQ(down[i].triangleIndex, general[i].triangleIndex) << trial << ", " << i;
            solidSinceTheSync += down[i].collider == madeSolid ? 1 : 0;
        }
    }
    EXPECT_GT(hits, 450);
    EXPECT_GT(several, 60);
    EXPECT_GT(solidSinceTheSync, 10);
}

/// Whether two hits are the same to the bit, every field.
::testing::AssertionResult SameHits(std::span<const RaycastHit> kept, std::span<const RaycastHit> general) {
    if (kept.size() != general.size()) {
        return ::testing::AssertionFailure() << kept.size() << " hits, not " << general.size();
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const RaycastHit& a = kept[i];
        const RaycastHit& b = general[i];
        if (std::memcmp(&a.distance, &b.distance, sizeof(float)) != 0 ||
            std::memcmp(&a.point, &b.point, sizeof(Vector3)) != 0 ||
            std::memcmp(&a.normal, &b.normal, sizeof(Vector3)) != 0 || a.collider != b.collider ||
            a.triangleIndex != b.triangleIndex) {
            const auto describe = [](const RaycastHit& hit) {
                return testing::PrintToString(hit.distance) + " at (" + testing::PrintToString(hit.point.x) + ", " +
                       testing::PrintToString(hit.point.y) + ", " + testing::PrintToString(hit.point.z) + ") up " +
                       testing::PrintToString(hit.normal.y);
            };
            return ::testing::AssertionFailure() << "hit " << i << ": " << describe(a) << ", not " << describe(b);
        }
    }
    return ::testing::AssertionSuccess();
}

// A kept downward cast, made again and again as a character's ground test makes it, finds to the bit what the general
// cast finds, every field of every hit, as it walks over floors stacked at several heights, a turned block, a block of
// triangles and a ball, with masks that leave a floor's layer out, and while the world changes between its casts: a
// floor moved, removed or made a trigger, a collider made solid after the last sync, a controller on the mask's
// layers, a trigger on the floor's layer moved under the walk and made solid, solids changing elsewhere, and walks
// that leave the region known over the same floor, from heights that it fell from. Each step casts along a short
// walk, from the same height and from heights and radii a float apart.
TEST(PhysicsTest, AKeptDownwardCastFindsToTheBitWhatTheGeneralCastFinds) {
    const Handle<Collider> floor = Block(Build::Box, {0, -0.5f, 0}, {20, 1, 20});
    Block(Build::Box, {12, 0.25f, 0}, {4, 0.5f, 4});
    Block(Build::Box, {12, 1, 12}, {4, 0.5f, 4}, {0, 0, 20});
    Block(Build::Mesh, {-12, 0.5f, 0}, {4, 1, 4});
    Ball({0, 0, -14}, 2);
    Block(Build::Box, {-12, 0.75f, 12}, {4, 0.5f, 4})->GetSceneObject()->SetLayer(5);
    const Handle<Collider> far = Block(Build::Box, {80, 0, 80}, {2, 2, 2});
    Block(Build::Box, {1.3f, -0.5f, 60.7f}, {20, 1, 20});
    // A floor with a post on it, near enough to narrow the region known about a cast beside it, a block under it and
    // a shelf over it.
    Block(Build::Box, {0, -0.5f, -60}, {20, 1, 20});
    Block(Build::Box, {2.5f, 0.5f, -60}, {1, 1, 1});
    Block(Build::Box, {-5, -2.5f, -65}, {2, 1, 2});
    Block(Build::Box, {-5, 4, -55}, {2, 1, 2});
    // And a post farther off than the region known about a narrow reach reaches over open ground.
    Block(Build::Box, {9.5f, 0.5f, -52}, {1, 1, 1});
    Physics::SyncTransforms();

    // One kept cast for each reach and filter that the steps cast with, each keeping what it learnt across the steps;
    // and one more of each whose hits are read only where its changes rose, as a ground test reads them.
    std::vector<std::pair<std::tuple<float, int, bool, bool>, std::unique_ptr<Physics::DownwardSphereCast>>> keptCasts;
    const auto keptFor = [&](float reach, QueryFilter filter, bool isReadAlways) -> Physics::DownwardSphereCast& {
        const std::tuple key(reach, filter.layerMask, filter.hitTriggers, isReadAlways);
        const auto found = std::ranges::find(keptCasts, key, [](const auto& entry) { return entry.first; });
        if (found != keptCasts.end()) {
            return *found->second;
        }
        return *keptCasts.emplace_back(key, std::make_unique<Physics::DownwardSphereCast>(reach, filter)).second;
    };
    std::array<RaycastHit, Physics::DownwardSphereCast::CAPACITY> general;
    constexpr QueryFilter GROUND{.layerMask = ~(1 << 5), .hitTriggers = false};
    constexpr float RADIUS = 0.35f;
    constexpr float REACH = 3.5f;
    struct Step {
        const char* name;
        std::function<void()> make;
        Vector3 from;
        QueryFilter filter = GROUND;
        float radius = RADIUS;
        float reach = REACH;
        /// How many heights, and radii, each a float above the last, the walk's casts take in turn.
        int heights = 1;
        int radii = 1;
        /// The walk's way along z for each pace along x.
        float across = -0.5f;
        /// Whether the walk goes a float at a time, along x or along z, rather than by paces.
        enum class Walk {
            Paces,
            FloatsAlongX,
            FloatsAlongZ
        } walk = Walk::Paces;
        /// For a walk a float at a time, up the axis or down it.
        int floatsAtEachCast = 1;
    };
    // Floats below, for a count below zero.
    const auto floatsAbove = [](float value, int floats) {
        for (int i = 0; i < std::abs(floats); ++i) {
            value = std::nextafter(value, floats > 0 ? Math::INFINITE : -Math::INFINITE);
        }
        return value;
    };
    // A walk a float at a time from this many floats short of an edge over it.
    constexpr int FLOATS_SHORT = 15;
    // Casts from one place, at each pace: with the radius, from heights a float apart in turn.
    const auto still = [&](const char* name, Vector3 from, float radius = RADIUS, int heights = 1) {
        return Step{.name = name,
                    .make = [] {},
                    .from = from,
                    .filter = GROUND,
                    .radius = radius,
                    .reach = REACH,
                    .heights = heights,
                    .across = 0,
                    .walk = Step::Walk::FloatsAlongX,
                    .floatsAtEachCast = 0};
    };
    Handle<CharacterController> walker;
    Handle<Collider> madeSolid;
    Handle<Collider> trigger;
    std::vector<Step> steps{
        {"over the floor", [] {}, {0, 0.9f, 0}},
        {"over the floor again", [] {}, {0, 0.9f, 0}},
        {"a float higher", [] {}, {0, std::nextafter(0.9f, 1.0f), 0}},
        {"with a radius a float wider", [] {}, {0, 0.9f, 0}, GROUND, std::nextafter(RADIUS, 1.0f)},
        {"with a narrower radius", [] {}, {0, 0.9f, 0}, GROUND, 0.3f},
        {"from heights in turn", [] {}, {0, 0.9f, 0}, GROUND, RADIUS, REACH, 3},
        {"from more heights in turn than are kept", [] {}, {0, 0.9f, 0}, GROUND, RADIUS, REACH, 11},
        {"with radii in turn", [] {}, {0, 0.9f, 0}, GROUND, 0.3f, REACH, 1, 5},
        {"with a reach a float shorter", [] {}, {0, 0.9f, 0}, GROUND, RADIUS, std::nextafter(REACH, 0.0f)},
        {"out of reach", [] {}, {0, 4.5f, 0}},
        {"just within reach", [] {}, {0, 0.35f + 3.5f, 0}},
        {"touching", [] {}, {0, 0.35f, 0}},
        {"sunk into the floor", [] {}, {0, 0.1f, 0}},
        {"from higher", [] {}, {0, 1.7f, 0}},
        {"from higher still", [] {}, {0, 2.9f, 0}},
        {"beyond the floor's edge", [] {}, {10.2f, 0.9f, 3}},
        {"over the floor's edge", [] {}, {-3, 0.9f, 9.9f}, GROUND, RADIUS, REACH, 1, 1, 1},
        {"along within the floor's edge", [] {}, {-3, 0.9f, 9.98f}, GROUND, RADIUS, REACH, 1, 1, 0},
        {"along just beyond it", [] {}, {-3, 0.9f, 10.02f}, GROUND, RADIUS, REACH, 1, 1, 0},
        {"along within it again", [] {}, {-3, 0.9f, 9.98f}, GROUND, RADIUS, REACH, 1, 1, 0},
        {"off the floor's edge a float at a time",
         [] {},
         {floatsAbove(10, -FLOATS_SHORT), 0.9f, 1},
         GROUND,
         RADIUS,
         REACH,
         1,
         1,
         0,
         Step::Walk::FloatsAlongX},
        {"onto it across its other edge a float at a time",
         [] {},
         {floatsAbove(-10, -FLOATS_SHORT), 0.9f, -1},
         GROUND,
         RADIUS,
         REACH,
         1,
         1,
         0,
         Step::Walk::FloatsAlongX},
        {"off its far edge a float at a time",
         [] {},
         {1, 0.9f, floatsAbove(10, -FLOATS_SHORT)},
         GROUND,
         RADIUS,
         REACH,
         1,
         1,
         0,
         Step::Walk::FloatsAlongZ},
        {"off its near edge along x a float at a time",
         [] {},
         {floatsAbove(-10, FLOATS_SHORT), 0.9f, 1},
         GROUND,
         RADIUS,
         REACH,
         1,
         1,
         0,
         Step::Walk::FloatsAlongX,
         -1},
        {"off its near edge along z a float at a time",
         [] {},
         {1, 0.9f, floatsAbove(-10, FLOATS_SHORT)},
         GROUND,
         RADIUS,
         REACH,
         1,
         1,
         0,
         Step::Walk::FloatsAlongZ,
         -1},
        {"over a floor off the axes", [] {}, {7.1f, 1.45f, 55.1f}},
        {"from the floor over the step's edge and back", [] {}, {8.85f, 0.9f, 0}, GROUND, RADIUS, REACH, 1, 1, 0},
        {"onto the step", [] {}, {12, 1.4f, 0}},
        {"over both", [] {}, {10.1f, 1.4f, 0}},
        {"over the turned block", [] {}, {12, 2.5f, 12}},
        {"over the triangles", [] {}, {-12, 1.5f, 0}},
        {"over the ball", [] {}, {0, 2.5f, -14}},
        {"over a floor on a layer left out", [] {}, {-12, 1.5f, 12}},
        {"over it, with every layer", [] {}, {-12, 1.5f, 12}, {}},
        {"back over the floor", [] {}, {0, 0.9f, 0}},
        {"with solids changed elsewhere",
         [&] {
             far->GetTransform()->SetPosition({80, 1, 80});
             Physics::SyncTransforms();
         },
         {0, 0.9f, 0}},
        {"the floor lowered",
         [&] {
             floor->GetTransform()->SetPosition({0, -0.6f, 0});
             Physics::SyncTransforms();
         },
         {0, 0.9f, 0}},
        {"the floor lowered within its leaf, not synced",
         [&] { floor->GetTransform()->SetPosition({0, -0.7f, 0}); },
         {0, 0.9f, 0}},
        {"the floor lowered, synced", [] { Physics::SyncTransforms(); }, {0, 0.9f, 0}},
        {"the floor made a trigger", [&] { floor->SetTrigger(true); }, {0, 0.9f, 0}},
        {"the trigger cast at with triggers", [] {}, {0, 0.9f, 0}, {.layerMask = ~(1 << 5)}},
        {"the trigger synced", [] { Physics::SyncTransforms(); }, {0, 0.9f, 0}},
        {"the trigger made solid, not synced", [&] { floor->SetTrigger(false); }, {0, 0.9f, 0}},
        {"the floor solid again", [] { Physics::SyncTransforms(); }, {0, 0.9f, 0}},
        {"a controller standing on the floor",
         [&] {
             walker = SceneObject::Create("Walker")->AddComponent<CharacterController>();
             walker->SetShape(1.8f, 0.35f, {0, 0.9f, 0});
             walker->GetTransform()->SetPosition({0, -0.2f, 0.1f});
             Physics::SyncTransforms();
         },
         {0, 0.9f, 0}},
        {"the controller on a layer left out",
         [&] {
             walker->GetSceneObject()->SetLayer(5);
             Physics::SyncTransforms();
         },
         {0, 0.9f, 0}},
        {"a trigger made solid since the last sync",
         [&] {
             madeSolid = Block(Build::Box, {3, 0.25f, 3}, {2, 0.5f, 2});
             madeSolid->SetTrigger(true);
             Physics::SyncTransforms();
             madeSolid->SetTrigger(false);
         },
         {3, 1.4f, 3}},
        {"the collider made solid, synced", [] { Physics::SyncTransforms(); }, {3, 1.4f, 3}},
        {"the collider removed",
         [&] {
             Destroy(madeSolid->GetSceneObject());
             Testing::RunFrames();
         },
         {3, 1.4f, 3}},
        {"beside a trigger on the floor's layer",
         [&] {
             trigger = Block(Build::Box, {1, 0.25f, 0.5f}, {1, 0.5f, 1});
             trigger->SetTrigger(true);
             Physics::SyncTransforms();
         },
         {0, 0.9f, 0}},
        {"the trigger moved under the walk",
         [&] {
             trigger->GetTransform()->SetPosition({0.5f, 0.25f, -0.2f});
             Physics::SyncTransforms();
         },
         {0, 0.9f, 0}},
        {"the trigger cast at with triggers", [] {}, {0, 0.9f, 0}, {.layerMask = ~(1 << 5)}},
        {"the trigger made solid, not synced", [&] { trigger->SetTrigger(false); }, {0, 0.9f, 0}},
        {"the trigger made solid, synced", [] { Physics::SyncTransforms(); }, {0, 0.9f, 0}},
        {"the trigger a trigger again, not synced", [&] { trigger->SetTrigger(true); }, {0, 0.9f, 0}},
        {"the trigger gone",
         [&] {
             Destroy(trigger->GetSceneObject());
             Testing::RunFrames();
         },
         {0, 0.9f, 0}},
        {"the floor removed",
         [&] {
             floor->GetSceneObject()->SetActive(false);
             Physics::SyncTransforms();
         },
         {0, 0.9f, 0}},
        {"a floor in its place",
         [&] {
             floor->GetSceneObject()->SetActive(true);
             Physics::SyncTransforms();
         },
         {0, 0.9f, 0}},
        {"over it again", [] {}, {0, 0.9f, 0}},
        {"across it, from a height kept", [] {}, {6, 0.9f, 6}},
        {"back across it, from heights kept", [] {}, {-6, 0.9f, -6}, GROUND, RADIUS, REACH, 2},
        // Falls that repeat with a wide radius go on repeating only where a reach of their radius lies within the
        // region known, however far a narrower one lets a cast repeat; one let go of repeats no more. A wider fall
        // than those that repeat is cast anew where its reach leaves the region.
        still("a narrow fall short of the post", {0.9f, 3, -60}, 0.3f),
        still("the narrow fall nearer it", {1.39f, 3, -60}, 0.3f),
        still("a wider fall there, onto the post", {1.39f, 3, -60}, 0.7f),
        still("a wide fall beside a post", {0, 3, -60}, 1.2f),
        still("narrow falls nearer the post, from more heights in turn than are kept", {1.35f, 3, -60}, 0.3f, 9),
        still("the wide fall beside it again", {0, 3, -60}, 1.2f),
        still("a narrow fall nearer the post", {1.35f, 3, -60}, 0.3f),
        still("the wide fall there, onto the post", {1.35f, 3, -60}, 1.2f),
        {"toward the post, with a turn's heights and radii", [] {}, {0, 0.9f, -61}, GROUND, RADIUS, REACH, 2, 3, 0},
        // A fall that repeated in another region repeats in a new one only once it is found within it.
        still("over the floor's far side", {5, 0.9f, -65}),
        still("over the block under the floor, from higher", {-5, 3, -65}),
        still("over it, from the height fallen from on the far side", {-5, 0.9f, -65}),
        still("over the floor under the shelf", {-5, 0.9f, -55}),
        still("from up into the shelf", {-5, 3.5f, -55}),
        // The region known is the widest that holds the floor alone.
        still("a narrow fall a little way from a post", {5, 3, -52}, 0.3f),
        still("a wider fall nearer it, onto it", {8.4f, 3, -52}, 0.8f),
    };
    // Falls from many heights, whose normals' rise at the end is one or a float short of it.
    for (int tenths = 4; tenths <= 38; ++tenths) {
        steps.push_back({"from a tenth higher", [] {}, {-2, 0.1f * static_cast<float>(tenths), -2}});
    }
    // From each step's place a walk across, along x and z, a little at each cast; then the step's place once more.
    constexpr int PACES = 30;
    constexpr float PACE = 0.04f;
    int met = 0;
    int repeats = 0;
    for (const Step& s : steps) {
        s.make();
        for (int pace = 0; pace <= PACES; ++pace) {
            const int along = pace == PACES ? 0 : pace;
            Vector3 from =
                s.from + Vector3(PACE * static_cast<float>(along), 0, s.across * PACE * static_cast<float>(along));
            if (s.walk != Step::Walk::Paces) {
                from = s.from;
                float& walked = s.walk == Step::Walk::FloatsAlongX ? from.x : from.z;
                walked = floatsAbove(walked, along * s.floatsAtEachCast);
            }
            from.y = floatsAbove(from.y, pace % s.heights);
            const float radius = floatsAbove(s.radius, pace % s.radii);
            Physics::DownwardSphereCast& kept = keptFor(s.reach, s.filter, true);
            const int count = kept.Cast(from, radius);
            const int expected = Physics::SphereCast({from, Vector3::Down()}, radius, general, s.reach, s.filter);
            const std::span<const RaycastHit> found = std::span(general).first(static_cast<std::size_t>(expected));
            ASSERT_EQ(count, static_cast<int>(kept.Hits().size())) << s.name << ", pace " << pace;
            ASSERT_TRUE(SameHits(kept.Hits(), found)) << s.name << ", pace " << pace;
            // Cast as a ground test casts: the repeat alone first, then the rest where it gave none.
            Physics::DownwardSphereCast& readOnChange = keptFor(s.reach, s.filter, false);
            const std::uint32_t seen = readOnChange.Changes();
            const bool repeated = readOnChange.CastIfRepeat(from, radius);
            const int countOnChange = repeated ? expected : readOnChange.CastUnrepeated(from, radius);
            if (readOnChange.Changes() != seen) {
                ASSERT_EQ(countOnChange, expected) << s.name << ", pace " << pace << ", read on a change";
                ASSERT_TRUE(SameHits(readOnChange.Hits(), found))
                    << s.name << ", pace " << pace << ", read on a change";
            }
            repeats += repeated ? 1 : 0;
            met += count > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(met, static_cast<int>(steps.size()) * PACES / 2);
    EXPECT_GT(repeats, static_cast<int>(steps.size()) * PACES / 4);
}

// A floor that is turned once synced, and set level again, is met by a sphere cast straight down, as a ground test
// casts, as it now lies: over its centre the turned top's plane lies half the floor's height from it along a normal
// whose rise is the turn's cosine.
TEST(PhysicsTest, AFloorTurnedAndSetLevelAgainIsMetAsItNowLies) {
    constexpr float ANGLE = 30;
    const auto floor = Block(Build::Box, {0, -0.5f, 0}, {10, 1, 10});
    Physics::SyncTransforms();
    const Ray down{{0, 5, 0}, Vector3::Down()};
    constexpr float RADIUS = 0.5f;
    const float rise = std::cos(ANGLE * Math::DEG_TO_RAD);
    const float ontoLevel = 5.5f - 0.5f - RADIUS;
    const float ontoTurned = (5.5f * rise - 0.5f - RADIUS) / rise;
    for (const float angle : {0.0f, ANGLE, 0.0f, -ANGLE, 0.0f}) {
        floor->GetTransform()->SetRotation(Quaternion::Euler(0, 0, angle));
        Physics::SyncTransforms();
        const auto hit = Physics::SphereCast(down, RADIUS, 10);
        ASSERT_TRUE(hit) << angle;
        EXPECT_NEAR(hit->distance, angle == 0 ? ontoLevel : ontoTurned, 1e-3) << angle;
        EXPECT_NEAR(hit->normal.y, angle == 0 ? 1 : rise, 1e-4) << angle;
    }
}

TEST_P(PhysicsQueriesTest, BoundsClosestPointOverlapAndPenetration) {
    const auto block = Block({0, -1, 0}, {4, 2, 4});
    EXPECT_TRUE(IsNear(block->WorldBounds().Max(), {2, 0, 2}));
    EXPECT_TRUE(IsNear(block->ClosestPoint({50, 9, 1}), {2, 0, 1}));

    std::array<Handle<Collider>, 2> found;
    EXPECT_EQ(Physics::OverlapSphere({2.7f, 0.7f, 0}, 1, found), 1);
    EXPECT_EQ(Physics::OverlapSphere({2.72f, 0.72f, 0}, 1, found), 0);
    EXPECT_EQ(Physics::OverlapBox({0, 1.4f, 0}, Vector3::One(), Quaternion::Euler(0, 0, 45), found), 1);
    EXPECT_EQ(Physics::OverlapBox({2.8f, 0.8f, 0}, Vector3::One(), Quaternion::Euler(0, 0, 45), found), 0);

    const PosedCollider ground{block, {0, -1, 0}, {}};
    for (const Handle<Collider>& probe :
         {Handle<Collider>(Ball({}, 0.5f)), Scenery::Block(Build::Box, {}, Vector3::One())}) {
        const auto penetration = Physics::ComputePenetration({probe, {1, 0.3f, 0}, {}}, ground);
        ASSERT_TRUE(penetration);
        EXPECT_TRUE(IsNear(penetration->direction * penetration->distance, {0, 0.2f, 0}));
        EXPECT_FALSE(Physics::ComputePenetration({probe, {1, 0.6f, 0}, {}}, ground));
    }
}

TEST(PhysicsTest, BoxesAndTrianglesAgreeOnRandomCasts) {
    Block(Build::Box, {}, {2, 3, 4}, {10, 20, 30});
    Block(Build::Mesh, {}, {2, 3, 4}, {10, 20, 30})->GetSceneObject()->SetLayer(1);
    std::mt19937 random;
    const auto within = [&](float reach) {
        std::uniform_real_distribution range(-reach, reach);
        return Vector3{range(random), range(random), range(random)};
    };
    for (int trial = 0; trial < 500; ++trial) {
        const Vector3 start = within(1).Normalized() * 10;
        const CapsuleShape capsule{start, start + within(2), 0.4f};
        const Vector3 direction = within(1) - start;
        const auto box = Physics::CapsuleCast(capsule, direction, 20, {.layerMask = 1});
        const auto mesh = Physics::CapsuleCast(capsule, direction, 20, {.layerMask = 2});
        ASSERT_EQ(box.has_value(), mesh.has_value()) << trial;
        if (box) {
            ASSERT_NEAR(box->distance, mesh->distance, 2e-3) << trial;
        }
    }
}

TEST(PhysicsTest, ABufferKeepsTheNearestOfWhatTheFilterAdmits) {
    for (const float z : {0.0f, 12.0f, 3.0f, 15.0f}) {
        Ball({0, 0, z}, 1);
    }
    Ball({0, 0, 6}, 1)->SetTrigger(true);
    Ball({0, 0, 9}, 1)->GetSceneObject()->SetLayer(31);

    std::array<RaycastHit, 2> hits;
    ASSERT_EQ(Physics::Raycast(Ray(), hits), 2);
    EXPECT_NEAR(hits[0].distance, 2, 1e-3);
    EXPECT_NEAR(hits[1].distance, 5, 1e-3);
    EXPECT_TRUE(IsNear(hits[1].normal, Vector3::Back()));
    Physics::Raycast(Ray(), hits, 100, {.layerMask = 1, .hitTriggers = false});
    EXPECT_NEAR(hits[1].distance, 11, 1e-3);
    const std::uint64_t rays = Physics::RaycastCount();
    EXPECT_EQ(Physics::Raycast(Ray({}, {}), hits), 0);
    EXPECT_FALSE(Physics::Raycast(Ray(), 0.5f));
    EXPECT_EQ(Physics::RaycastCount(), rays + 2) << "every ray counts, of either form, hit or not";
}

// A buffer cast into again and again names what each cast meets, in its order, whatever its places held before: the
// same colliders, others, the same in other places, or colliders gone since.
TEST(PhysicsTest, ABufferCastIntoAgainNamesWhatEachCastMeets) {
    const Handle<SphereCollider> first = Ball({0, 0, 5}, 1);
    Handle<SphereCollider> second = Ball({0, 0, 10}, 1);
    Physics::SyncTransforms();
    std::array<RaycastHit, 2> hits;
    const auto expect = [&](const char* state, std::vector<Handle<SphereCollider>> met) {
        const int count = Physics::SphereCast(Ray(), 0.5f, hits, 100);
        ASSERT_EQ(count, static_cast<int>(met.size())) << state;
        for (std::size_t i = 0; i < met.size(); ++i) {
            EXPECT_EQ(hits[i].collider, Handle<Collider>(met[i])) << state << ", hit " << i;
            EXPECT_NEAR(hits[i].distance, met[i]->GetTransform()->Position().z - 1.5f, 1e-3f) << state << ", hit " << i;
        }
    };
    expect("at first", {first, second});
    expect("again", {first, second});
    first->GetTransform()->SetPosition({0, 0, 15});
    Physics::SyncTransforms();
    expect("the two in each other's places", {second, first});
    second->GetTransform()->SetPosition({5, 0, 10});
    Physics::SyncTransforms();
    expect("the nearer moved aside", {first});
    second->GetTransform()->SetPosition({0, 0, 10});
    Physics::SyncTransforms();
    expect("the nearer back", {second, first});
    Destroy(second->GetSceneObject());
    Testing::RunFrames();
    expect("the nearer gone", {first});
    second = Ball({0, 0, 3}, 1);
    Physics::SyncTransforms();
    expect("another in the place of the one gone", {second, first});
}

TEST(PhysicsTest, ACopiedTriggerMeetsOnlyQueriesThatHitTriggersUntilItIsMadeSolid) {
    const Handle<SphereCollider> original = Ball({0, 0, 6}, 1);
    original->SetTrigger(true);
    original->GetSceneObject()->SetActive(false);
    const Handle<SphereCollider> copy = Instantiate(original);
    copy->GetSceneObject()->SetActive(true);
    constexpr QueryFilter solids{.hitTriggers = false};
    ASSERT_TRUE(Physics::Raycast(Ray()));
    EXPECT_EQ(Physics::Raycast(Ray())->collider, copy);
    EXPECT_FALSE(Physics::Raycast(Ray(), Math::INFINITE, solids)) << "the copy is a trigger as its original is";
    copy->SetTrigger(false);
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast(Ray(), Math::INFINITE, solids)) << "made solid";
    copy->SetTrigger(true);
    EXPECT_FALSE(Physics::Raycast(Ray(), Math::INFINITE, solids)) << "a trigger again, even before the sync";
}

TEST(PhysicsTest, QueriesPassTheIgnoreRaycastLayerUnlessTheirMaskNamesIt) {
    Ball({0, 0, 5}, 1)->GetSceneObject()->SetLayer(Physics::IGNORE_RAYCAST_LAYER);
    const auto behind = Ball({0, 0, 10}, 1);
    const CapsuleShape capsule{{0, -0.5f, 0}, {0, 0.5f, 0}, 0.2f};
    std::array<Handle<Collider>, 2> found;

    EXPECT_EQ(Physics::Raycast(Ray(), 100).value().collider, behind);
    EXPECT_EQ(Physics::SphereCast(Ray(), 0.5f, 100).value().collider, behind);
    EXPECT_EQ(Physics::CapsuleCast(capsule, Vector3::Forward(), 100).value().collider, behind);
    EXPECT_EQ(Physics::Raycast(Ray(), 100, {.hitTriggers = false}).value().collider, behind)
        << "a filter that sets only its trigger rule keeps the default layers";
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.5f, found), 0);

    for (const int mask : {~0, 1 << Physics::IGNORE_RAYCAST_LAYER}) {
        EXPECT_NEAR(Physics::Raycast(Ray(), 100, {.layerMask = mask}).value().distance, 4, 1e-3);
        EXPECT_NEAR(Physics::SphereCast(Ray(), 0.5f, 100, {.layerMask = mask}).value().distance, 3.5f, 1e-3);
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.5f, found, {.layerMask = mask}), 1);
    }
}

TEST(PhysicsTest, SeesShapesAtOnceAndTransformsOnceSynced) {
    const auto capsule = SceneObject::Create()->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 0, 10});
    capsule->SetHeight(6);
    capsule->SetDirection(CapsuleAxis::Z);
    EXPECT_NEAR(Physics::Raycast(Ray()).value().distance, 7, 1e-3);

    const auto parent = SceneObject::Create()->GetTransform();
    parent->SetLocalScale({1, 1, 2});
    capsule->GetTransform()->SetParent(parent, KeepPose::Local);
    EXPECT_NEAR(Physics::Raycast(Ray()).value().distance, 7, 1e-3);
    Physics::SyncTransforms();
    EXPECT_NEAR(Physics::Raycast(Ray()).value().distance, 14, 1e-3);

    capsule->SetRadius(std::nanf(""));
    EXPECT_FALSE(Physics::Raycast(Ray()));
}

TEST(PhysicsTest, SeesAControllersWholeNewShapeAtOnce) {
    const auto controller = SceneObject::Create()->AddComponent<CharacterController>();
    controller->SetShape(6, 1, {0, 0, 10});
    EXPECT_EQ(controller->Height(), 6);
    EXPECT_EQ(controller->Radius(), 1);
    EXPECT_EQ(controller->Center(), Vector3(0, 0, 10));
    EXPECT_NEAR(Physics::Raycast(Ray()).value().distance, 9, 1e-3) << "the new centre and radius";
    // Above the old height of 2, inside the upper cap of the new one.
    EXPECT_NEAR(Physics::Raycast({{0, 2.5f, 0}, Vector3::Forward()}).value().distance, 10 - std::sqrt(0.75f), 1e-3)
        << "the new height";
}

TEST(PhysicsTest, SyncingOneObjectMovesOnlyTheCollidersOnItAndBelowIt) {
    const auto moved = Ball({0, 0, 5}, 1);
    const auto child = SceneObject::Create("Child", moved->GetTransform())->AddComponent<SphereCollider>();
    child->SetRadius(0.5f);
    child->GetTransform()->SetLocalPosition({0, 3, 0});
    const auto other = Ball({10, 0, 5}, 1);
    Physics::SyncTransforms();
    const auto hitAt = [](Vector3 from) { return Physics::Raycast({from, Vector3::Forward()}, 100); };

    moved->GetTransform()->SetPosition({0, 0, 20});
    other->GetTransform()->SetPosition({10, 0, 20});
    Physics::SyncTransforms(*moved->GetSceneObject());
    EXPECT_NEAR(hitAt({0, 0, 0}).value().distance, 19, 1e-3) << "the object itself at its new place";
    EXPECT_NEAR(hitAt({0, 3, 0}).value().distance, 19.5f, 1e-3) << "and its child with it";
    EXPECT_NEAR(hitAt({10, 0, 0}).value().distance, 4, 1e-3) << "another object waits for the next sync";

    Physics::SyncTransforms();
    EXPECT_NEAR(hitAt({10, 0, 0}).value().distance, 19, 1e-3);
}

// A collider whose box stays within the room its tree keeps around it keeps its place in the tree, and is met where it
// now is, not where it was when the tree last placed it: moved a little, grown, shrunk, or turned off and on.
TEST(PhysicsTest, AColliderThatStaysWithinItsPlaceInTheTreeIsMetWhereItNowIs) {
    const auto ball = Ball({0, 0, 5}, 1);
    Physics::SyncTransforms();
    // Rays along the ball's depth just within and just past its sides, and a small sphere past its right side.
    const auto meets = [](float x) { return Physics::Raycast({{x, 0, 0}, Vector3::Forward()}, 100).has_value(); };
    const auto touches = [] {
        std::array<Handle<Collider>, 4> found;
        return Physics::OverlapSphere({1.12f, 0, 5}, 0.01f, found);
    };
    const struct {
        const char* change;
        std::function<void()> make;
        bool left, right;
        int touched;
    } steps[] = {
        {"as placed", [] {}, true, false, 0},
        {"moved a tenth to the right", [&] { ball->GetTransform()->SetPosition({0.1f, 0, 5}); }, false, true, 0},
        {"grown a little", [&] { ball->SetRadius(1.08f); }, true, true, 1},
        {"shrunk a little", [&] { ball->SetRadius(0.95f); }, false, true, 0},
        {"moved back, of its first size",
         [&] {
             ball->GetTransform()->SetPosition({0, 0, 5});
             ball->SetRadius(1);
         },
         true, false, 0},
        {"turned off", [&] { ball->SetEnabled(false); }, false, false, 0},
        {"turned on again", [&] { ball->SetEnabled(true); }, true, false, 0},
    };
    for (const auto& [change, make, left, right, touched] : steps) {
        make();
        Physics::SyncTransforms();
        EXPECT_EQ(meets(-0.97f), left) << change;
        EXPECT_EQ(meets(1.04f), right) << change;
        EXPECT_EQ(touches(), touched) << change;
    }
}

// A tree's colliders kept between syncs follow what it carries: a weapon put under it and taken off, a collider added
// to one of its objects, an object of it destroyed. So they do for a caller that has synced the body's own collider
// itself, as a controller's move does, while the body's is the only one that the tree holds and after.
TEST(PhysicsTest, KeptTreeCollidersFollowWhatTheTreeCarries) {
    for (const int pass : {0, 1, 2, 3}) {
        const bool isBodySynced = pass % 2 == 1;
        const bool isByTransform = pass >= 2;
        SCOPED_TRACE(isBodySynced ? "the body synced by the caller" : "the whole tree synced");
        SCOPED_TRACE(isByTransform ? "the tree named by its root's transform" : "the tree named by its root");
        // Each pass in a lane of its own.
        const float x = 10.0f * static_cast<float>(pass);
        const auto body = Ball({x, 0, 5}, 1);
        const Handle<SceneObject> hand = SceneObject::Create("Hand", body->GetTransform());
        hand->GetTransform()->SetLocalPosition({0, 3, 0});
        const auto weapon = Ball({x, -3, 5}, 0.5f);
        Physics::SyncTransforms();
        const auto hitAt = [&](float y) { return Physics::Raycast({{x, y, 0}, Vector3::Forward()}, 100); };
        Physics::TreeColliders tree;
        const auto moveBodyTo = [&](float z) {
            body->GetTransform()->SetPosition({x, 0, z});
            if (isBodySynced) {
                body->SyncTransform();
            }
            const Collider* synced = isBodySynced ? body.Get() : nullptr;
            if (isByTransform) {
                tree.SyncTransforms(body->GetTransform(), synced);
            } else {
                tree.SyncTransforms(*body->GetSceneObject(), synced);
            }
        };
        moveBodyTo(10);
        EXPECT_NEAR(hitAt(0).value().distance, 9, 1e-3);
        EXPECT_NEAR(hitAt(-3).value().distance, 4.5f, 1e-3) << "not yet carried";
        moveBodyTo(12);
        EXPECT_NEAR(hitAt(0).value().distance, 11, 1e-3) << "the body alone moves on";

        weapon->GetTransform()->SetParent(hand->GetTransform(), KeepPose::Local);
        weapon->GetTransform()->SetLocalPosition({});
        moveBodyTo(20);
        EXPECT_NEAR(hitAt(3).value().distance, 19.5f, 1e-3) << "the weapon in the hand moves with the body";

        weapon->GetTransform()->SetParent(nullptr, KeepPose::World);
        weapon->GetTransform()->SetPosition({x, -3, 40});
        moveBodyTo(30);
        EXPECT_NEAR(hitAt(0).value().distance, 29, 1e-3);
        EXPECT_NEAR(hitAt(3).value().distance, 19.5f, 1e-3) << "a weapon put down no longer goes with the body";
        Physics::SyncTransforms();
        EXPECT_NEAR(hitAt(-3).value().distance, 39.5f, 1e-3);

        const auto added = hand->AddComponent<SphereCollider>();
        added->SetRadius(0.5f);
        Physics::SyncTransforms();
        moveBodyTo(50);
        EXPECT_NEAR(hitAt(3).value().distance, 49.5f, 1e-3) << "a collider added to the hand";

        DestroyImmediately(hand);
        moveBodyTo(60);
        EXPECT_NEAR(hitAt(0).value().distance, 59, 1e-3) << "the hand destroyed, the body moves on";
        EXPECT_FALSE(hitAt(3));

        // The same keeper given another tree, with nothing changed since, syncs that tree.
        const auto other = Ball({x, 6, 5}, 1);
        Physics::SyncTransforms();
        moveBodyTo(60);
        other->GetTransform()->SetPosition({x, 6, 70});
        if (isByTransform) {
            tree.SyncTransforms(other->GetTransform(), isBodySynced ? body.Get() : nullptr);
        } else {
            tree.SyncTransforms(*other->GetSceneObject(), isBodySynced ? body.Get() : nullptr);
        }
        EXPECT_NEAR(Physics::Raycast({{x, 6, 0}, Vector3::Forward()}, 100).value().distance, 69, 1e-3)
            << "another tree's collider moved";
    }
}

TEST(PhysicsTest, ACollidersNewLayerCountsAtOnceInQueriesAndTriggers) {
    const auto ball = Ball({0, 0, 5}, 1);
    const auto onLayer = [](int layer) { return Physics::Raycast(Ray(), 100, {.layerMask = 1 << layer}); };
    ASSERT_TRUE(onLayer(0));
    ball->GetSceneObject()->SetLayer(3);
    EXPECT_FALSE(onLayer(0)) << "no longer on its old layer";
    EXPECT_TRUE(onLayer(3)) << "on its new one without a sync";
    std::array<Handle<Collider>, 2> found;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.5f, found, {.layerMask = 1 << 3}), 1);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.5f, found, {.layerMask = ~(1 << 3)}), 0);
    EXPECT_EQ(Physics::CollidingLayers(3), ~0u) << "at first every layer collides";
    Physics::SetLayersCollide(3, 5, false);
    EXPECT_EQ(Physics::CollidingLayers(3), ~(1u << 5));
    EXPECT_EQ(Physics::CollidingLayers(5), ~(1u << 3));
}

// The layer matrix holds each pair both ways, each change alone, and no layer outside it.
TEST(PhysicsTest, TheLayerMatrixHoldsEachPairBothWaysAndNoLayerOutsideIt) {
    Physics::SetLayersCollide(2, 31, false);
    Physics::SetLayersCollide(7, 7, false);
    EXPECT_FALSE(Physics::LayersCollide(2, 31));
    EXPECT_FALSE(Physics::LayersCollide(31, 2));
    EXPECT_FALSE(Physics::LayersCollide(7, 7));
    EXPECT_TRUE(Physics::LayersCollide(2, 7));
    EXPECT_EQ(Physics::CollidingLayers(31), ~(1u << 2));
    EXPECT_EQ(Physics::CollidingLayers(7), ~(1u << 7));
    Physics::SetLayersCollide(31, 2, true);
    EXPECT_TRUE(Physics::LayersCollide(2, 31));
    EXPECT_EQ(Physics::CollidingLayers(2), ~0u);
    for (const int outside : {-1, 32}) {
        EXPECT_THROW(Physics::LayersCollide(outside, 0), std::out_of_range) << outside;
        EXPECT_THROW(Physics::LayersCollide(0, outside), std::out_of_range) << outside;
        EXPECT_THROW(Physics::CollidingLayers(outside), std::out_of_range) << outside;
        EXPECT_THROW(Physics::SetLayersCollide(outside, 0, false), std::out_of_range) << outside;
        EXPECT_THROW(Physics::SetLayersCollide(0, outside, false), std::out_of_range) << outside;
    }
    EXPECT_EQ(Physics::CollidingLayers(0), ~0u) << "a refused change changes nothing";
}

// Controllers are kept apart from the other colliders, where no controller's move looks: every query still meets
// them as it meets any other collider, on their layer, as solids or triggers.
TEST(PhysicsTest, QueriesMeetAControllerOnItsLayerAsSolidOrTrigger) {
    const auto controller = SceneObject::Create()->AddComponent<CharacterController>();
    controller->SetShape(2, 0.5f, {0, 0, 5});
    Physics::SyncTransforms();
    std::array<Handle<Collider>, 2> found;
    const std::vector<std::pair<const char*, std::function<bool(QueryFilter)>>> queries{
        {"ray", [](QueryFilter filter) { return Physics::Raycast(Ray(), 100, filter).has_value(); }},
        {"sphere", [](QueryFilter filter) { return Physics::SphereCast(Ray(), 0.2f, 100, filter).has_value(); }},
        {"capsule",
         [](QueryFilter filter) {
             return Physics::CapsuleCast({{0, -1, 0}, {0, 1, 0}, 0.2f}, {0, 0, 1}, 100, filter).has_value();
         }},
        {"overlap", [&](QueryFilter filter) { return Physics::OverlapSphere({0, 0, 5}, 1, found, filter) == 1; }},
        {"box", [&](QueryFilter filter) {
             return Physics::OverlapBox({0, 0, 4.5f}, Vector3::One(), {}, found, filter) == 1;
         }}};
    const auto expect = [&](const char* state, int layer, bool solid, bool trigger) {
        for (const auto& [name, query] : queries) {
            EXPECT_EQ(query({.layerMask = 1 << layer, .hitTriggers = false}), solid) << name << ", " << state;
            EXPECT_EQ(query({.layerMask = 1 << layer}), solid || trigger) << name << ", " << state;
            EXPECT_FALSE(query({.layerMask = ~(1 << layer)})) << name << ", " << state;
        }
    };
    expect("solid", 0, true, false);
    controller->GetSceneObject()->SetLayer(3);
    expect("on a new layer", 3, true, false);
    Physics::SyncTransforms();
    expect("on a new layer, synced", 3, true, false);
    controller->SetTrigger(true);
    expect("a trigger", 3, false, true);
    Physics::SyncTransforms();
    expect("a trigger, synced", 3, false, true);
    controller->SetTrigger(false);
    Physics::SyncTransforms();
    expect("solid again", 3, true, false);
    controller->SetEnabled(false);
    expect("disabled", 3, false, false);
    controller->SetEnabled(true);
    expect("enabled again", 3, true, false);
    controller->GetTransform()->SetPosition({0, 0, 50});
    Physics::SyncTransforms();
    EXPECT_NEAR(Physics::Raycast(Ray(), 100)->distance, 54.5f, 1e-3f) << "moved";
}

/// Stands that many controllers on one spot and reshapes their tree, holding queries to meet them in order.
void CheckControllersMetInEnablingOrder(int count) {
    SCOPED_TRACE(testing::Message() << count << " controllers");
    std::vector<Handle<CharacterController>> walkers;
    for (int i = 0; i < count; ++i) {
        walkers.push_back(SceneObject::Create()->AddComponent<CharacterController>());
        walkers.back()->SetShape(2, 0.5f, {});
    }
    Physics::SyncTransforms();
    std::vector<int> shuffled(static_cast<std::size_t>(count));
    std::iota(shuffled.begin(), shuffled.end(), 0);
    std::mt19937 random(11);
    const auto expectInOrder = [&](const char* state) {
        std::vector<Handle<Collider>> found(walkers.size());
        ASSERT_EQ(Physics::OverlapSphere({}, 0.25f, found), count) << state;
        std::array<Handle<Collider>, 3> firstFound;
        ASSERT_EQ(Physics::OverlapSphere({}, 0.25f, firstFound), 3) << state;
        std::vector<RaycastHit> rays(walkers.size());
        std::vector<RaycastHit> spheres(walkers.size());
        std::vector<RaycastHit> capsules(walkers.size());
        ASSERT_EQ(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, rays), count) << state;
        ASSERT_EQ(Physics::SphereCast({{0, 8, 0}, Vector3::Down()}, 0.2f, spheres, 20), count) << state;
        ASSERT_EQ(Physics::CapsuleCast({{-5, -0.5f, 0}, {-5, 0.5f, 0}, 0.2f}, {1, 0, 0}, capsules, 20), count) << state;
        const auto nearest = Physics::Raycast({{0, 0, -5}, {0, 0, 1}});
        ASSERT_TRUE(nearest) << state;
        EXPECT_EQ(nearest->collider, Handle<Collider>(walkers[0])) << state;
        for (int i = 0; i < count; ++i) {
            const Handle<Collider> walker = walkers[static_cast<std::size_t>(i)];
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(found[at], walker) << state << ", overlap " << i;
            EXPECT_EQ(rays[at].collider, walker) << state << ", ray " << i;
            EXPECT_EQ(spheres[at].collider, walker) << state << ", sphere " << i;
            EXPECT_EQ(capsules[at].collider, walker) << state << ", capsule " << i;
            if (at < firstFound.size()) {
                EXPECT_EQ(firstFound[at], walker) << state << ", short buffer " << i;
            }
        }
    };
    expectInOrder("as placed");
    for (int round = 0; round < 3; ++round) {
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        for (const int i : shuffled) {
            const Handle<Transform> transform = walkers[static_cast<std::size_t>(i)]->GetTransform();
            transform->SetPosition({static_cast<float>(i % 4) * 3, 0, static_cast<float>(i / 4) * 3 + 4});
            Physics::SyncTransforms();
        }
        for (const int i : shuffled) {
            walkers[static_cast<std::size_t>(i)]->GetTransform()->SetPosition({});
            Physics::SyncTransforms();
        }
        expectInOrder("carried away and back");
    }
    for (int step = 0; step < 40; ++step) {
        for (int i = 0; i < count; i += 3) {
            const Handle<Transform> transform = walkers[static_cast<std::size_t>(i)]->GetTransform();
            transform->SetPosition(transform->Position() +
                                   Vector3(0.05f * static_cast<float>(i % 2 ? 1 : -1), 0, 0.07f));
        }
        Physics::SyncTransforms();
    }
    for (int i = count - 1; i >= 0; --i) {
        walkers[static_cast<std::size_t>(i)]->GetTransform()->SetPosition({});
        Physics::SyncTransforms();
    }
    expectInOrder("walked away and carried back");
    for (const Handle<CharacterController>& walker : walkers) {
        Destroy(walker->GetSceneObject());
    }
    Testing::RunFrames();
}

// Queries meet controllers that lie alike in the order in which they were enabled, however their moves have shaped the
// tree that holds them: a crowd stood on one spot, each carried away and back in a shuffled order, and some carried
// away at a walk, a step a frame, are met in that order by every kind of query, with ties kept so and a short buffer
// keeping the first.
TEST(PhysicsTest, QueriesMeetControllersThatLieAlikeInTheOrderInWhichTheyWereEnabled) {
    // As few as a walk keeps on the stack, and more.
    for (const int count : {5, 20}) {
        CheckControllersMetInEnablingOrder(count);
    }
}

// A query unbounded in length reaches only as far as the farthest thing it could hit: what lies on its layers, solid,
// trigger or controller, however near the rest of the world lies.
TEST(PhysicsTest, AnUnboundedQueryReachesTheFarthestOfWhatItsLayersHold) {
    Block(Build::Box, {0, 0, 3}, {100, 1, 1})->GetSceneObject()->SetLayer(4);
    struct Far {
        const char* what;
        float x;
        float z;
    };
    const Far farthest[] = {{"solid", 0, 1000}, {"trigger", 10, 2000}, {"controller", 20, 4000}};
    for (const Far& far : farthest) {
        Handle<Collider> collider;
        if (std::string_view(far.what) == "controller") {
            const auto controller = SceneObject::Create()->AddComponent<CharacterController>();
            controller->SetShape(2, 0.5f, {far.x, 0, far.z});
            collider = controller;
        } else {
            collider = Ball({far.x, 0, far.z}, 0.5f);
            collider->SetTrigger(std::string_view(far.what) == "trigger");
        }
        collider->GetSceneObject()->SetLayer(6);
    }
    Physics::SyncTransforms();
    for (const Far& far : farthest) {
        const QueryFilter filter{.layerMask = 1 << 6};
        const float infinity = std::numeric_limits<float>::infinity();
        const Ray ray({far.x, 0, 0}, {0, 0, 1});
        const auto hit = Physics::Raycast(ray, infinity, filter);
        const auto sphere = Physics::SphereCast(ray, 0.25f, infinity, filter);
        ASSERT_TRUE(hit && sphere) << far.what;
        EXPECT_NEAR(hit->distance, far.z - 0.5f, 1e-3f) << far.what;
        EXPECT_NEAR(sphere->distance, far.z - 0.75f, 1e-3f) << far.what;
        EXPECT_EQ(Physics::Raycast(ray, far.z, filter)->distance, hit->distance)
            << far.what << ", as long as it reaches";
    }
}

// The world's walk of a tree visits the leaves that the library's own walk visits, in the same order, also where a
// path is deeper than the walk keeps at once.
TEST(PhysicsTest, AWalkOfATreeVisitsWhatTheLibrarysWalkVisitsInItsOrder) {
    struct Visits final : btDbvt::ICollide {
        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override { leaves.push_back(leaf); }
        std::vector<const btDbvtNode*> leaves;
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-50, 50);
    std::uniform_real_distribution<float> size(0.1f, 6);
    for (const int count : {0, 1, 2, 5, 40, 300}) {
        btDbvt tree;
        for (int i = 0; i < count; ++i) {
            const btVector3 min(place(random), place(random), place(random));
            tree.insert(btDbvtVolume::FromMM(min, min + btVector3(size(random), size(random), size(random))), nullptr);
        }
        for (int query = 0; query < 20; ++query) {
            const btVector3 min(place(random), place(random), place(random));
            const btDbvtVolume region = btDbvtVolume::FromMM(min, min + btVector3(1, 1, 1) * size(random) * 5);
            Visits library;
            tree.collideTV(tree.m_root, region, library);
            Visits deep;
            Visits shallow;
            const auto keepDeep = [&](const btDbvtNode& leaf) { deep.leaves.push_back(&leaf); };
            const auto keepShallow = [&](const btDbvtNode& leaf) { shallow.leaves.push_back(&leaf); };
            VisitLeaves(tree.m_root, region, keepDeep);
            VisitLeaves<3>(tree.m_root, region, keepShallow);
            EXPECT_EQ(deep.leaves, library.leaves) << count << " leaves, query " << query;
            EXPECT_EQ(shallow.leaves, library.leaves) << count << " leaves, query " << query << ", walked three deep";
        }
    }
}

TEST(PhysicsTest, SeparatesShapesThatCoincide) {
    const auto capsule = SceneObject::Create()->AddComponent<CapsuleCollider>();
    capsule->SetHeight(3);
    const auto apart = Physics::ComputePenetration({capsule, {}, {}}, {capsule, {}, {}});
    EXPECT_FLOAT_EQ(apart.value().distance, 1);
    EXPECT_NEAR(apart->direction.XZ().Magnitude(), 1, 1e-5);

    const auto out =
        Physics::ComputePenetration({capsule, {1.5f, 0, 0}, {}}, {Block(Build::Box, {}, {4, 9, 9}), {}, {}});
    EXPECT_TRUE(IsNear(out.value().direction * out->distance, {1, 0, 0}, 0.01f));
}

} // namespace
} // namespace Engine::Scenery
