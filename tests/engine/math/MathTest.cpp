/*
 * Checks the math types by worked examples and, where results must not drift, by comparing raw
 * bits. Rounded results go through the IsNear matcher or a small tolerance. The bit tests compute
 * the expected value by a plain longer route and compare it with the one call under test, over
 * ordinary numbers mixed with signed zeros, denormals, infinities and NaN. A change to the order
 * of the arithmetic can therefore fail a test here even though the result is just as accurate.
 * Random inputs come from fixed seeds, so each run sees the same numbers.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "engine/math/VectorBits.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace Engine {
namespace {

// Accepts vectors less than 0.001 apart and writes the actual parts into the failure message.
MATCHER_P(IsNear, expected, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Vector3::Distance(arg, expected) < 1e-3f;
}

TEST(Quaternion, TurnsInLeftHandedSpaceAboutZThenXThenY) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), IsNear(Vector3::Right()));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), IsNear(Vector3::Down()));
    EXPECT_THAT(Quaternion::Euler(0, 0, 90) * Vector3::Right(), IsNear(Vector3::Up()));
    // Roll first takes right to up, pitch then takes up to forward, and yaw takes forward back to
    // right. In another order the vector would end elsewhere, so this line fixes the order.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right(), IsNear(Vector3::Right()));
}

// Euler angles are the turns about y, x and z composed, to the bit, whether one angle or all three are set: signed
// zeros, whole and odd turns, huge angles, infinities and NaN alike.
TEST(Quaternion, EulerAnglesComposeTheirTurnsToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float yaws[] = {0,   -0.0f, 1e-30f, 0.5f,  -0.5f, 45,   90,  -90,    180,     270,    359.99f,
                          360, 720,   1e7f,   -1e7f, inf,   -inf, nan, 1e-40f, -1e-40f, 1e-45f, 3e38f};
    // Zeros of both signs leave the turn about the vertical almost alone, while 30 and NaN bring
    // in all three angles.
    const float others[] = {0, -0.0f, 30, -1e-30f, nan};
    std::vector<float> sweep(std::begin(yaws), std::end(yaws));
    // A turn about the vertical alone at every angle of a few turns either way, each of its sine's and cosine's signs.
    for (float yaw = -1080; yaw <= 1080; yaw += 0.37f)
        sweep.push_back(yaw);
    for (const float yaw : sweep)
        for (const float pitch : others)
            for (const float roll : others) {
                // The rightmost factor acts first, so this is roll, then pitch, then yaw, in line
                // with the test above.
                const Quaternion composed = Quaternion::AngleAxis(yaw, Vector3::Up()) *
                                            Quaternion::AngleAxis(pitch, Vector3::Right()) *
                                            Quaternion::AngleAxis(roll, Vector3::Forward());
                const Quaternion euler = Quaternion::Euler(pitch, yaw, roll);
                // Comparing memory is stricter than ==, which takes 0 and -0 for equal and never
                // finds NaN equal to itself.
                EXPECT_EQ(std::memcmp(&euler, &composed, sizeof euler), 0)
                    << pitch << ", " << yaw << ", " << roll << ": " << euler.x << " " << euler.y << " " << euler.z
                    << " " << euler.w << " against " << composed.x << " " << composed.y << " " << composed.z << " "
                    << composed.w;
            }
}

TEST(Quaternion, EulerAnglesReadBackInOneTurn) {
    // Angles are read back between 0 and 360, so -10 returns as 350 and a full turn as 0. At a
    // pitch of 90 yaw and roll turn about the same axis and only their difference survives: 40 -
    // 10 = 30, with the roll given as 0. At -90 they add up to 50.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 270, 0}, {0, 270, 0}},
        {{0, 360, 0}, {0, 0, 0}},     {{90, 40, 10}, {90, 30, 0}},        {{-90, 40, 10}, {270, 50, 0}},
    };
    for (const auto& [set, read] : cases)
        EXPECT_THAT(Quaternion::Euler(set).EulerAngles(), IsNear(read));
}

TEST(Quaternion, LookAndFromToReachEveryDirection) {
    // Looking straight up leaves no sideways direction to build on, and turning from down to up is
    // a half turn with no single axis, so both need a choice of their own. The last direction lies
    // just beside straight back.
    for (const Vector3 direction :
         {Vector3(1, 2, 3), Vector3::Back(), Vector3::Up(), Vector3::Forward(), Vector3(1e-4f, 0, -1)}) {
        EXPECT_THAT(Quaternion::LookRotation(direction) * Vector3::Forward(), IsNear(direction.Normalized()));
        EXPECT_THAT(Quaternion::FromToRotation(Vector3::Down(), direction) * Vector3::Down(),
                    IsNear(direction.Normalized()));
    }
    EXPECT_THAT(Quaternion::LookRotation({1, -1, 0}).EulerAngles(), IsNear(Vector3(45, 90, 0)));
    // Without a direction there is nothing to look along, and the result is no turn at all.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, BlendsTakeTheShortWay) {
    const Quaternion from = Quaternion::Euler(0, 350, 0);
    const Quaternion to = Quaternion::Euler(0, 30, 0);
    EXPECT_NEAR(Quaternion::Angle(from, to), 40, 1e-3);
    // The short way from 350 to 30 passes through 0 and is 40 long. Three quarters of it is 30,
    // which ends at 380, read back as 20; half ends at 10, and a step of 15 ends at 5.
    EXPECT_NEAR(Quaternion::Slerp(from, to, 0.75f).EulerAngles().y, 20, 1e-3);
    EXPECT_NEAR(Quaternion::Lerp(from, to, 0.5f).EulerAngles().y, 10, 1e-3);
    EXPECT_NEAR(Quaternion::RotateTowards(from, to, 15).EulerAngles().y, 5, 1e-3);
    // Direction and length blend separately: halfway between right and forward, and halfway
    // between 2 and 4.
    EXPECT_THAT(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), IsNear(Vector3(1, 0, 1).Normalized() * 3));
}

TEST(Matrix4, ComposesDecomposesAndInverts) {
    const Quaternion rotation = Quaternion::Euler(20, 130, -40);
    // The negative x makes the matrix a mirror, which a rotation cannot express. Taking the matrix
    // apart must put the sign back into the scale, or the rotation read from it would be wrong.
    const Vector3 scale(-2, 3, 4);
    const Matrix4 matrix = Matrix4::Compose({1, 2, 3}, rotation, scale);
    const Vector3 point(5, -6, 7);

    EXPECT_THAT(matrix.TransformPoint(point), IsNear(rotation * Vector3::Scale(point, scale) + Vector3(1, 2, 3)));
    EXPECT_THAT((matrix.Inverse() * matrix).TransformPoint(point), IsNear(point));
    EXPECT_THAT(matrix.LossyScale(), IsNear(scale));
    EXPECT_TRUE(Quaternion::Approximately(matrix.Rotation(), rotation));
    // A matrix that flattens y has no inverse; the one returned sends the point to zero instead of
    // producing infinities.
    EXPECT_EQ(Matrix4::Scale({1, 0, 1}).Inverse().TransformPoint(point), Vector3::Zero());
    // At 90 degrees the view reaches 10 up at a distance of 10, and 20 sideways at an aspect of 2.
    // The point is thus the far corner, where all three projected parts are 1.
    EXPECT_THAT(Matrix4::Perspective(90, 2, 1, 10).ProjectPoint({20, 10, 10}), IsNear(Vector3::One()));
}

TEST(Matrix4, AProductIsBitForBitEachColumnTransformedAsAVector) {
    // Skinning and placement are checked against stored pictures: a product may not move even the last bit.
    std::mt19937 random(73);
    std::uniform_real_distribution<float> wide(-1e3f, 1e3f);
    const auto filled = [&] {
        Matrix4 matrix;
        for (Vector4& column : matrix.columns)
            column = {wide(random), wide(random), wide(random), wide(random)};
        return matrix;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    // The handpicked pairs hold what random numbers will not: negative zeros, infinities, NaN,
    // denormals and numbers near the limit, where 3e38 times 2 overflows.
    std::vector<std::pair<Matrix4, Matrix4>> cases{
        {Matrix4::Compose({1, 2, 3}, Quaternion::Euler(20, 130, -40), {-2, 3, 4}),
         Matrix4::Compose({-5, 0.1f, 7}, Quaternion::Euler(-3, 7, 190), {0.01f, 1, 1})},
        {Matrix4::FromColumns({-0.0f, 0, 0, 0}, {0, -0.0f, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, -0.0f}), filled()},
        {Matrix4::FromColumns({inf, 1, 0, 0}, {0, -inf, 0, 0}, {0, 0, NAN, 0}, {tiny, 0, 0, 1}), filled()},
        {Matrix4::FromColumns({tiny, tiny, 3e38f, 0}, {3e38f, -tiny, 0, 1}, {0, 0, 1, 0}, {1, 1, 1, 1}),
         Matrix4::FromColumns({tiny, 2, 1e-38f, 0}, {2, 2, 2, 2}, {1, 0, 0, 0}, {3e38f, 1, 1, 1})},
    };
    for (int seeded = 0; seeded < 200; ++seeded)
        cases.emplace_back(filled(), filled());
    for (const auto& [left, right] : cases) {
        const Matrix4 product = left * right;
        for (std::size_t column = 0; column < 4; ++column) {
            // The matrix times a single column is the reference that the whole product has to
            // reproduce.
            const Vector4 expected = left * right.columns[column];
            EXPECT_EQ(std::memcmp(&product.columns[column], &expected, sizeof(Vector4)), 0)
                << "column " << column << " of the product of " << left.columns[0].x << "... by " << right.columns[0].x
                << "...";
        }
    }
}

TEST(Matrix4, AVectorAndAPointTransformedOnWholeColumnsAreBitForBitThePartsTransformedOneAtATime) {
    // What a character's root motion becomes in the world, and every placed point, is checked against stored runs.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> wide(-1e3f, 1e3f);
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float odd[] = {0.0f, -0.0f, tiny, -tiny, 1e-38f, 3e38f, -3e38f, inf, -inf, NAN, 1.0f, -0.1f};
    // Walks through the odd numbers in a circle and moves the caller's counter on, so successive
    // parts get different ones.
    const auto pick = [&](std::size_t& from) { return odd[from++ % std::size(odd)]; };
    std::vector<Matrix4> matrices{Matrix4::Identity(),
                                  Matrix4::Compose({1, 2, 3}, Quaternion::Euler(20, 130, -40), {-2, 3, 4}),
                                  Matrix4::Compose({-5, 0.1f, 7}, Quaternion::Euler(-3, 7, 190), {0.01f, 1, 1})};
    std::vector<Vector3> vectors{{}, {-0.0f, -0.0f, -0.0f}, {1, -2, 3}, {tiny, -tiny, 3e38f}, {inf, 0, 1}, {NAN, 1, 1}};
    std::size_t next = 0;
    for (int each = 0; each < 60; ++each) {
        Matrix4 matrix;
        // Every third matrix is built from odd numbers and the rest from random ones. Braces
        // evaluate their parts from left to right, so the draws land in the same places with any
        // compiler.
        for (Vector4& column : matrix.columns)
            column = each % 3 == 0 ? Vector4{pick(next), pick(next), pick(next), pick(next)}
                                   : Vector4{wide(random), wide(random), wide(random), wide(random)};
        matrices.push_back(matrix);
        // Every second vector is odd. Since each matrix is later tried with each vector, odd and
        // ordinary numbers meet in both roles.
        vectors.push_back(each % 2 == 0 ? Vector3{pick(next), pick(next), pick(next)}
                                        : Vector3{wide(random), wide(random), wide(random)});
    }
    // Zeros of different sign count as different here, but two NaNs match whatever their bits, as
    // the sign and payload of a computed NaN can depend on the order of the operands.
    const auto same = [](float got, float expected) {
        return std::bit_cast<std::uint32_t>(got) == std::bit_cast<std::uint32_t>(expected) ||
               (std::isnan(got) && std::isnan(expected));
    };
    for (const Matrix4& matrix : matrices)
        for (const Vector3& vector : vectors) {
            // Floating-point sums depend on their order, so x, y and z are added in turn and the
            // translation last. The code under test must give the same rounding.
            const Vector4 expected =
                matrix.columns[0] * vector.x + matrix.columns[1] * vector.y + matrix.columns[2] * vector.z;
            const Vector4 placed = expected + matrix.columns[3];
            const Vector3 got = matrix.TransformVector(vector);
            const Vector3 point = matrix.TransformPoint(vector);
            for (int part = 0; part < 3; ++part) {
                EXPECT_TRUE(same(got[part], expected[part]))
                    << "part " << part << " of (" << vector.x << ", " << vector.y << ", " << vector.z
                    << "): " << got[part] << " against " << expected[part];
                EXPECT_TRUE(same(point[part], placed[part]))
                    << "part " << part << " of the point (" << vector.x << ", " << vector.y << ", " << vector.z << ")";
            }
        }
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // Halves go to the even neighbour, so 0.5 falls to 0 while 1.5 rises to 2.
    EXPECT_EQ(Math::RoundToInt(0.5), 0);
    EXPECT_EQ(Math::RoundToInt(1.5), 2);
    EXPECT_EQ(Math::RoundToInt(-2.5), -2);
    // Converting a float outside the range of int is undefined in C++, so too large a number ends
    // at the limit and NaN becomes 0.
    EXPECT_EQ(Math::FloorToInt(1e30), INT32_MAX);
    EXPECT_EQ(Math::TruncateToInt(NAN), 0);
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
    // The wave repeats every 2, so -1.5 reads the same as 0.5.
    EXPECT_EQ(Math::PingPong(-1.5f, 1), 0.5f);
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float position = 0;
    float velocity = 500;
    for (int frame = 0; frame < 120; ++frame) {
        // The starting speed would carry the position far past 10 at once. The second frame takes
        // no time at all, which must not lead to a division by zero; a NaN would fail the check
        // below as well.
        position = Math::SmoothDamp(position, 10, velocity, 0.2f, frame == 1 ? 0 : 1 / 60.0f);
        ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Color, ConvertsToAndFromHsvAndText) {
    for (const Color color : {Color(0.9f, 0.1f, 0.4f), Color(0.2f, 0.7f, 0.3f), Color(0.1f, 0.2f, 1), Color::Gray()})
        EXPECT_THAT(Color::FromHsv(color.ToHsv()).ToVector4().XYZ(), IsNear(color.ToVector4().XYZ()));
    // In the short form each digit is doubled, f80 to FF8800, and the alpha that was left out
    // becomes FF.
    EXPECT_EQ(Color::Parse("#f80")->ToHexRgba(), "FF8800FF");
    EXPECT_EQ(Color::Parse("#01020304")->ToHexRgba(), "01020304");
    EXPECT_EQ(Color::Parse("Red"), Color::Red());
    // Among these are wrong lengths, a stray letter, minus signs that a lenient number parser
    // would take, and a colour name with letters left over.
    for (const char* bad : {"", "#", "#12", "#12345", "#12345g", "#-1-1-1", "reddish"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Shapes, RaysMeetBoxesAndPlanes) {
    const Bounds box({0, 0, 5}, {2, 2, 2});
    // The box is given by its centre and full size, so it spans 4 to 6 along z and the ray meets
    // it after 4.
    EXPECT_EQ(box.Raycast({{1, 0, 0}, Vector3::Forward()}), 4);
    // A ray that starts inside the box hits at distance 0.
    EXPECT_EQ(box.Raycast({box.center, Vector3::Up()}), 0);
    EXPECT_FALSE(box.Raycast({{}, Vector3::Back()}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Vector3::Forward()}));
    // A quarter turn about y swaps the sizes along x and z.
    EXPECT_THAT(Bounds({}, {2, 4, 6}).Transformed(Matrix4::Rotate(Quaternion::Euler(0, 90, 0))).Size(),
                IsNear(Vector3(6, 4, 2)));

    const Plane ground(Vector3::Up(), Vector3(0, 1, 0));
    // The plane lies at y = 1, three below the start of the ray. Facing up, the same ray has the
    // plane behind it and misses.
    EXPECT_EQ(ground.Raycast({{0, 4, 0}, Vector3::Down()}), 3);
    EXPECT_FALSE(ground.Raycast({{0, 4, 0}, Vector3::Up()}));
    EXPECT_TRUE(Rect(0, 0, 1, 1).Intersection({2, 0, 1, 1}).IsEmpty());
}

// A box placed by a matrix is the least box around its placed corners, the same to the bit as the reach of each
// column worked out axis by axis, for a turn, a mirror, a shear, a flattening and a matrix of negative zeros.
TEST(Bounds, APlacedBoxHoldsEveryPlacedCornerAndIsTheSumOfEachColumnsReach) {
    Matrix4 sheared = Matrix4::Translate({3, -1, 2});
    // The y column now leans into x and z, so a box grows sideways with its height.
    sheared.columns[1] = {0.5f, 1, -0.25f, 0};
    Matrix4 negativeZeros = Matrix4::Scale({-0.f, 2, -0.f});
    negativeZeros.columns[3] = {-0.f, -0.f, 1, 1};
    const struct {
        const char* matrix;
        Matrix4 placing;
    } cases[] = {
        {"a turn and a move", Matrix4::Translate({10, 0, -4}) * Matrix4::Rotate(Quaternion::Euler(30, 60, 10))},
        {"a mirror", Matrix4::Scale({-1, 2, 0.5f})},
        {"a shear", sheared},
        {"a flattening", Matrix4::Scale({1, 0, 1})},
        {"negative zeros", negativeZeros},
    };
    // The second box has no size and a negative zero in its centre, which a careless sum would
    // turn positive.
    for (const Bounds& box : {Bounds({1, 2, 3}, {2, 4, 6}), Bounds({-0.f, 0, -1}, Vector3::Zero())})
        for (const auto& [matrix, placing] : cases) {
            Vector3 reach;
            for (int axis = 0; axis < 3; ++axis) {
                const Vector3 column = placing.Column(axis).XYZ() * box.extents[axis];
                // The larger of a column and its negative is its absolute value, part by part; the
                // three together are the farthest any corner gets from the centre.
                reach += Vector3::Max(column, -column);
            }
            const Bounds placed = box.Transformed(placing);
            // The reach is half the size, while the constructor takes the full size.
            const Bounds expected(placing.TransformPoint(box.center), reach * 2);
            EXPECT_EQ(std::memcmp(&placed, &expected, sizeof(Bounds)), 0) << matrix;
            for (int corner = 0; corner < 8; ++corner) {
                // Each bit of the number picks a side on one axis: corner 5, binary 101, is +x,
                // -y, +z.
                const Vector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                const Vector3 point = placing.TransformPoint(box.center + Vector3::Scale(box.extents, signs));
                // The corner is rounded along a different path from the box, so it may lie outside
                // by a hair, up to 1e-4.
                EXPECT_LE(placed.SqrDistance(point), 1e-8f) << matrix << ", corner " << corner;
            }
        }
}

TEST(Curve, FollowsTangentsAndWraps) {
    EXPECT_EQ(Curve().Evaluate(3), 0);
    // The flat-ended curve is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // An infinite tangent makes a step: the first key's value holds right up to the next key.
    EXPECT_EQ(Curve({{0, 1, 0, Math::INFINITE}, {1, 5, 0, 0}}).Evaluate(0.99f), 1);

    Curve line = Curve::Linear(1, 10, 3, 30);
    // The line climbs 10 for each unit of time, so 1.5 gives 15; past the last key its value of 30
    // stays.
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 15);
    EXPECT_EQ(line.Evaluate(9), 30);
    // A key already stands at time 3, so the new one is refused and -1 is returned in place of an
    // index.
    EXPECT_EQ(line.AddKey(3, 0), -1);
    line.preWrap = CurveWrap::Loop;
    line.postWrap = CurveWrap::PingPong;
    // The keys span 2 units. Looping moves 0.5 to 2.5, which gives 25; bouncing back from the end
    // at 3 moves 4.5 to 1.5, which gives 15.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 25);
    EXPECT_FLOAT_EQ(line.Evaluate(4.5f), 15);

    EXPECT_EQ(Gradient::Between(Color::Black(), Color::White()).Evaluate(0.5f), Color::Gray());
}

// A vector is other than zero by its bits exactly where it compares unequal to the zero vector: zeros of either sign in
// any mix are zero, and the least denormal, a part of either sign, infinities and NaNs of either sign, in any part,
// are not.
TEST(VectorBitsTest, AVectorIsOtherThanZeroExactlyWhereItComparesUnequalToZero) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // The denormal is the hard case for a test on bits, since it is the smallest number that is
    // not zero, while -0.0 has a bit set and still counts as zero.
    const float parts[] = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(), -1.5f, 0x1p-126f, infinity, -infinity,
                           NaN,  -NaN};
    for (const float x : parts)
        for (const float y : parts)
            for (const float z : parts) {
                const Vector3 vector(x, y, z);
                // The ordinary comparison serves as the reference, over all 729 combinations of
                // the nine parts.
                EXPECT_EQ(IsOtherThanZero(vector), vector != Vector3()) << x << ", " << y << ", " << z;
            }
}

} // namespace
} // namespace Engine
