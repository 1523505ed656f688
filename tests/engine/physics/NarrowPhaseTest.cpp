#include "engine/physics/private/NarrowPhase.h"

#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
} // namespace Engine::Geometry
