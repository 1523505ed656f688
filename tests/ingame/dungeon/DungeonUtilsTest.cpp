/*
 * Checks the arithmetic helpers of DungeonUtils: quarter turns, moves between parent and local
 * space, joining map parts at their gates, digit extraction, flat rectangles and shuffling. Vector
 * results are compared exactly, since right angles only swap and negate coordinates. The shuffle
 * is compared with a second generator of the same seed.
 */
#include "ingame/dungeon/DungeonUtils.h"
#include "engine/core/random/SubtractiveRandom.h"

namespace Velk {
namespace {

using namespace DungeonUtils;

TEST(DungeonUtilsTest, RightAnglesTurnExactlyAndOtherAnglesNotAtAll) {
    struct Case {
        int32_t angle;
        Vector3 expected;
    };
    const Vector3 v(1, 2, 3);
    // A turn by 90 maps (x, y, z) to (z, y, -x), so (1, 2, 3) becomes (3, 2, -1); 45 is not a
    // right angle and leaves the vector alone.
    const Case cases[] = {
        {0, {1, 2, 3}},    {90, {3, 2, -1}},  {-270, {3, 2, -1}}, {180, {-1, 2, -3}}, {-180, {-1, 2, -3}},
        {270, {-3, 2, 1}}, {-90, {-3, 2, 1}}, {45, {1, 2, 3}},    {360, {1, 2, 3}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(QuaternionByFixedAngle::Rotate(each.angle, v), each.expected) << each.angle;
        const Vector2 flat = QuaternionByFixedAngle::Rotate(each.angle, Vector2(1, 3));
        EXPECT_EQ(flat, Vector2(each.expected.x, each.expected.z)) << each.angle;
    }
    EXPECT_EQ(QuaternionByFixedAngle::Rotate(-90, Vector3(1, 0, 0)), Vector3(0, 0, 1));
    EXPECT_EQ(QuaternionByFixedAngle::Rotate(90, Vector3(0, 0, 1)), Vector3(1, 0, 0)) << "forward turns to the right";
}

TEST(DungeonUtilsTest, WorldToLocalUndoesLocalToWorldAndGatesMeet) {
    const Vector3 parent(10, 1, -4), local(2, 0, 5);
    for (const int32_t angle : {0, 90, 180, 270}) {
        const Vector3 world = ConvertPositionLocalToWorld(parent, angle, local);
        EXPECT_EQ(ConvertPositionWorldToLocal(parent, angle, world), local) << angle;
    }
    EXPECT_EQ(ConvertAngleYLocalToWorld(270, 180), 90);
    EXPECT_EQ(RepeatDegree(-90), 270);
    // An exit gate facing +z (0) meets an entry gate facing +z: B turns half round so its gate faces back.
    EXPECT_EQ(CalcPartAngleYWorldScale(0, 0), 180);
    EXPECT_EQ(CalcPartAngleYWorldScale(90, 270), 0);
    const Vector3 exit(0, 0, 10), entry(0, 0, 4);
    // B is turned by 180, which puts its gate at (0, 0, -4) from its origin, so B must stand at
    // (0, 0, 14) to bring the gate to z = 10.
    const Vector3 bPosition = CalcPartPositionWorldScale(exit, 0, entry, 0);
    EXPECT_EQ(bPosition + QuaternionByFixedAngle::Rotate(CalcPartAngleYWorldScale(0, 0), entry), exit);
}

TEST(DungeonUtilsTest, AYawSnapsToTheNearestRightAngleTheFirstWinningATie) {
    struct Case {
        float yaw;
        int32_t angle;
    };
    // 45 is equally far from 0 and 90, and the earlier candidate, 0, is kept. 359 lies one degree
    // from 0 across the wrap.
    for (const Case& each : {Case{44.9f, 0}, Case{45, 0}, Case{46, 90}, Case{359, 0}, Case{181, 180}, Case{269, 270}})
        EXPECT_EQ(GetAngleY(Quaternion::Euler(0, each.yaw, 0)), each.angle) << each.yaw;
}

TEST(DungeonUtilsTest, DigitsArePulledFromTheLeft) {
    EXPECT_EQ(PullNumbersBetween(1234567890, 4, 6), 456u);
    EXPECT_EQ(PullNumbersBetween(1234567890, 6, 4), 456u);
    EXPECT_EQ(PullNumbersBetween(1234567890, 1, 1), 1u);
    EXPECT_EQ(PullNumbersBetween(123, 2, 5), 0u) << "fewer digits than asked for";
    EXPECT_EQ(PullNumbersBetween(0, 1, 3), 0u);
    EXPECT_EQ(GetLocationId(30100000001), 0u);
    // Digits 4 to 6 of 20145600001 are 4, 5 and 6; the dungeon id below is the first nine digits
    // of the map id.
    EXPECT_EQ(GetLocationId(20145600001), 456u);
    EXPECT_EQ(GetDungeonIdFromMapId(30100000001), 301000000u);
    EXPECT_EQ(VisualType2BitFlag(1), 1u);
    EXPECT_EQ(VisualType2BitFlag(5), 16u);
    // The shift of 32 wraps round to 0, so type 33 shares its bit with type 1.
    EXPECT_EQ(VisualType2BitFlag(33), 1u);
}

TEST(DungeonUtilsTest, RectanglesTurnMoveTestTheirBordersAndGrow) {
    // The offset (1, 2) turns to (2, -1) and is added to (10, 20), giving (12, 19); the quarter
    // turn also swaps the half sizes.
    BoundsSimple2D box(Vector2(1, 2), Vector2(3, 1), Vector3(10, 0, 20), 90);
    EXPECT_EQ(box.center, Vector2(12, 19));
    EXPECT_EQ(box.extents, Vector2(1, 3));
    EXPECT_EQ(box.angle, 90);
    EXPECT_TRUE(box.IsInside(Vector3(13, 5, 22))) << "on the border";
    EXPECT_FALSE(box.IsInside(Vector3(13.01f, 0, 22)));
    EXPECT_EQ(box.ToString(), "(12, 19), (1, 3)");

    const BoundsSimple2D right(Vector3(14, 0, 19), Vector3(1, 9, 1));
    EXPECT_FALSE(box.IsOverlapedBoxesAABB(right)) << "touching edges do not overlap";
    const BoundsSimple2D inside(Vector3(13.5f, 0, 19), Vector3(1, 0, 1));
    EXPECT_TRUE(box.IsOverlapedBoxesAABB(inside));

    // In x, 11 to 13 joined with 13 to 15 gives 11 to 15, hence centre 13 and half size 2; z keeps
    // 16 to 22.
    box.Encapsulate(right);
    EXPECT_EQ(box.center, Vector2(13, 19));
    EXPECT_EQ(box.extents, Vector2(2, 3));
    box.Transite(Vector2(-13, -19));
    EXPECT_EQ(box.center, Vector2(0, 0));
}

TEST(DungeonUtilsTest, AShuffleDrawsOncePerItemInIndexOrder) {
    std::vector<int> one{7};
    Engine::SubtractiveRandom random(42), copy(42);
    ShuffleList(one, random);
    EXPECT_EQ(random.Next(), copy.Next()) << "one item draws nothing";

    std::vector<int> items{0, 1, 2, 3, 4};
    std::vector<int> expected = items;
    Engine::SubtractiveRandom seeded(1234), reference(1234);
    ShuffleList(items, seeded);
    // The partner is drawn from the whole list, not just from the items left; another range would
    // give other results for the same seed.
    for (std::size_t index = 0; index < expected.size(); ++index)
        std::swap(expected[index], expected[reference.Next(0, static_cast<int32_t>(expected.size()))]);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(seeded.Next(), reference.Next()) << "exactly one draw per item";

    std::vector<char> letters{'A', 'B', 'C', 'D', 'E'};
    Engine::SubtractiveRandom fresh(0);
    ShuffleList(letters, fresh);
    // Step by step: DBCAE, DECAB, DEACB, DECAB, DBCAE.
    EXPECT_EQ(letters, (std::vector<char>{'D', 'B', 'C', 'A', 'E'})) << "seed 0 draws 3, 4, 3, 2, 1";
}

} // namespace
} // namespace Velk
