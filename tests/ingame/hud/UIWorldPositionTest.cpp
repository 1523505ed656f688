#include "ingame/hud/UIWorldPosition.h"

#include "support/engine/NearVectors.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

constexpr float NEAR_CLIP = 0.3f;

// A camera at the origin looking along +z: a point in front stays, one between the camera and the near plane moves
// 0.1 in front of that plane, and one behind (the camera's own plane included) is laid onto it on its own side.
TEST(UIWorldPositionProjection, KeepsPointsInFrontAndLaysTheOthersJustBeyondTheNearPlane) {
    struct Case {
        Vector3 point;
        Vector3 expected;
        bool behind;
    };
    const Case cases[] = {
        {{1, 2, 5}, {1, 2, 5}, false},
        {{0, 0, 0.1f}, {0, 0, 0.4f}, false},
        {{0, 0, 0}, {0, 0, 0.4f}, true},
        {{0, 0, -10}, {0, 0, 0.4f}, true},
    };
    for (const Case& each : cases) {
        bool behind = false;
        const Vector3 used = UIWorldPosition::ProjectablePoint(each.point, {}, Vector3::Forward(), NEAR_CLIP, behind);
        EXPECT_NEAR(used.x, each.expected.x, 1e-5f) << each.point.z;
        EXPECT_NEAR(used.y, each.expected.y, 1e-5f) << each.point.z;
        EXPECT_NEAR(used.z, each.expected.z, 1e-5f) << each.point.z;
        EXPECT_EQ(behind, each.behind) << each.point.z;
    }
    bool behind = false;
    const Vector3 used = UIWorldPosition::ProjectablePoint({5, 0, -5}, {}, Vector3::Forward(), NEAR_CLIP, behind);
    EXPECT_TRUE(behind);
    EXPECT_NEAR(used.z, 0.4f, 1e-5f);
    EXPECT_GT(used.x, 0) << "a point behind and to the right stays on the right";
}

// A frame of 100 by 100 around its centre and an element of 20 by 20 around its own.
TEST(UIWorldPositionFit, PushesTheElementBackInsideAndTellsWhichEdgesDidIt) {
    struct Case {
        Vector2 position;
        Vector2 size;
        Vector2 expected;
        UIFitFlag flags;
    };
    const Case cases[] = {
        {{0, 0}, {20, 20}, {0, 0}, UIFitFlag::None},
        {{45, 0}, {20, 20}, {40, 0}, UIFitFlag::Right},
        {{-45, 48}, {20, 20}, {-40, 40}, UIFitFlag::Top | UIFitFlag::Left},
        {{0, -49}, {20, 20}, {0, -40}, UIFitFlag::Bottom},
        // Wider and taller than the frame: aligned with the top and the right edges.
        {{0, 0}, {120, 120}, {-10, -10}, UIFitFlag::Top | UIFitFlag::Right},
    };
    for (const Case& each : cases) {
        Vector2 position = each.position;
        const UIFitFlag flags = UIWorldPosition::FitFrame({100, 100}, {0.5f, 0.5f}, each.size, {0.5f, 0.5f}, position);
        EXPECT_EQ(flags, each.flags) << each.position.x << ", " << each.position.y;
        EXPECT_FLOAT_EQ(position.x, each.expected.x) << each.position.x << ", " << each.position.y;
        EXPECT_FLOAT_EQ(position.y, each.expected.y) << each.position.x << ", " << each.position.y;
    }
    // Around a corner pivot the frame spans from 0 to its size.
    Vector2 position{-5, 5};
    EXPECT_EQ(UIWorldPosition::FitFrame({100, 100}, {0, 0}, {20, 20}, {0.5f, 0.5f}, position),
              UIFitFlag::Left | UIFitFlag::Bottom);
    EXPECT_FLOAT_EQ(position.x, 10);
    EXPECT_FLOAT_EQ(position.y, 10);
}

} // namespace
} // namespace Velk
