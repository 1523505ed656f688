#include "engine/physics/private/NarrowPhase.h"
#include "engine/physics/private/CapsuleMover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace Engine::Geometry {
namespace {

/// Two readings of one measurement agree when each number is the same, a zero of either sign being one zero.
void ExpectSame(const Proximity& sphere, const Proximity& general, const char* name) {
    EXPECT_EQ(sphere.gap, general.gap) << name;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(sphere.point[axis], general.point[axis]) << name << ", point " << axis;
        EXPECT_EQ(sphere.normal[axis], general.normal[axis]) << name << ", normal " << axis;
    }
}

// A sphere against a box is measured without a search along its axis, which has no length: it must come out as a
// capsule's measurement whose ends are the same point but for the sign of a zero, which takes the search.
TEST(NarrowPhaseTest, ASphereMeasuresToABoxAsACapsuleOfNoLength) {
    struct Case {
        const char* name;
        btVector3 center;
        float radius;
        btVector3 boxCenter;
        btQuaternion boxTurn;
        btVector3 halfSize;
    };
    const btQuaternion none = btQuaternion::getIdentity();
    const btQuaternion turned(btVector3(1, 2, 3).normalized(), 0.7f);
    const Case cases[] = {
        {"above a face", {0, 0.75f, 3}, 0.5f, {0.25f, -0.5f, 2}, none, {20, 0.5f, 20}},
        {"touching a face", {0, 0.5f, 0}, 0.5f, {0, 0, 0}, none, {1, 0, 1}},
        {"beside an edge", {0, 2.5f, 1.25f}, 0.3f, {1.5f, 1, -1}, none, {1, 1, 1}},
        {"off a corner of a turned box", {0, 3, -2}, 0.25f, {1, 1, 1}, turned, {0.5f, 1, 1.5f}},
        {"inside a turned box", {0, 1, 1}, 0.4f, {0.2f, 0.9f, 1.1f}, turned, {2, 2, 2}},
        {"at its very centre", {0, -4, 7}, 1, {0, -4, 7}, none, {1, 1, 1}},
        {"a point far away", {0, 1e4f, -3e3f}, 0, {-5, 2, 8}, turned, {3, 0.1f, 3}},
    };
    for (const Case& each : cases) {
        const Box box{btTransform(each.boxTurn, each.boxCenter), each.halfSize};
        const Capsule sphere{each.center, each.center, each.radius};
        btVector3 otherEnd = each.center;
        otherEnd.setX(-0.0f);
        const Capsule general{each.center, otherEnd, each.radius};
        ASSERT_EQ(each.center.x(), 0.0f) << "only a zero has another sign";
        ExpectSame(Measure(sphere, box), Measure(general, box), each.name);
    }
}

// A move that begins where its recovery measured takes the recovery's measurements of the same shapes for its first
// sweeps: it must end where a move that measures afresh ends, to the bit, on floors, against walls and ledges, on a
// slope, against another capsule, and beside a triangle, whose measurements are never shared.
TEST(NarrowPhaseTest, AMoveThatReusesItsRecoverysMeasurementsEndsWhereAFreshOneDoes) {
    const btQuaternion none = btQuaternion::getIdentity();
    const Box floor{btTransform(none, {0.25f, -0.5f, 0}), {20, 0.5f, 20}};
    const Box wall{btTransform(none, {0, 1, 1.5f}), {5, 1, 0.5f}};
    const Box ledge{btTransform(none, {0, 0.1f, 1.2f}), {5, 0.1f, 0.5f}};
    const Box ramp{btTransform(btQuaternion(btVector3(1, 0, 0), -0.4f), {0, -0.6f, 3}), {5, 0.5f, 5}};
    const Capsule post{{0.9f, 0, 0.2f}, {0.9f, 2, 0.2f}, 0.3f};
    const Triangle slab = Triangle::Through({-5, 0, -5}, {5, 0, -5}, {0, 0, 5}, 0);
    struct Case {
        const char* name;
        std::vector<Convex> obstacles;
        btVector3 motion;
    };
    const Case cases[] = {
        {"resting on a floor", {floor}, {0, -0.01f, 0}},
        {"walking on a floor", {floor}, {0.05f, -0.01f, 0.08f}},
        {"rising off a floor", {floor}, {0.02f, 0.3f, 0}},
        {"barely moving", {floor}, {2e-6f, -1e-6f, 0}},
        {"into a wall", {floor, wall}, {0, -0.01f, 0.6f}},
        {"onto a ledge", {floor, ledge}, {0, -0.01f, 0.5f}},
        {"onto a slope", {ramp, floor}, {0, -0.05f, 0.4f}},
        {"against a post", {floor, post}, {0.5f, -0.01f, 0.1f}},
        {"beside a triangle", {slab, floor, wall}, {0.1f, -0.2f, 0.7f}},
    };
    const CapsuleMover::Limits limits{std::cos(0.785f), 0.3f};
    for (const Case& each : cases) {
        const Capsule capsule{{0, 0.58f, 0}, {0, 1.42f, 0}, 0.58f};
        std::vector<int> places;
        for (std::size_t index = 0; index < each.obstacles.size(); ++index) {
            places.push_back(std::holds_alternative<Triangle>(each.obstacles[index]) ? -1 : static_cast<int>(index));
        }

        CapsuleMover fresh(capsule, limits, each.obstacles);
        fresh.Move(each.motion);
        CapsuleMover recovery(capsule, limits, each.obstacles);
        recovery.Recover();
        ASSERT_TRUE(recovery.Offset().isZero()) << each.name;
        CapsuleMover reusing(capsule.Moved(recovery.Offset()), limits, each.obstacles);
        reusing.ReuseRecoveryMeasures(places);
        reusing.Move(each.motion);
        EXPECT_EQ(std::memcmp(&fresh.Offset(), &reusing.Offset(), 3 * sizeof(float)), 0)
            << each.name << ": " << fresh.Offset().x() << " " << fresh.Offset().y() << " " << fresh.Offset().z()
            << " against " << reusing.Offset().x() << " " << reusing.Offset().y() << " " << reusing.Offset().z();
        EXPECT_EQ(fresh.HasLanded(), reusing.HasLanded()) << each.name;
    }
}

} // namespace
} // namespace Engine::Geometry
