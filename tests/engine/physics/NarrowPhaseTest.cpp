#include "engine/physics/private/NarrowPhase.h"
#include "engine/physics/private/CapsuleMover.h"
#include "engine/physics/private/CollisionWorld.h"
#include "engine/physics/private/Volume.h"

#include <LinearMath/btAabbUtil2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <sstream>
#include <string>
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

/// Whether two measurements hold the same bits, zeros' signs and undefined numbers' payloads among them.
bool IsSameToTheBit(const Proximity& first, const Proximity& second) {
    const auto same = [](const btVector3& one, const btVector3& other) {
        return std::memcmp(&one, &other, 3 * sizeof(float)) == 0;
    };
    return std::memcmp(&first.gap, &second.gap, sizeof(float)) == 0 && same(first.point, second.point) &&
           same(first.normal, second.normal);
}

/// Whether a point, by its offset from a box's centre, lies above the top face of the box, unturned and of finite half
/// sizes of no sign, and within its span across: where the short forms over the top face measure.
bool IsOverTopFace(const btVector3& offset, const Box& box) {
    const bool isUnturned = box.Pose().getBasis() == btMatrix3x3::getIdentity();
    const bool isSized = box.HalfSize().x() >= 0 && box.HalfSize().y() >= 0 && box.HalfSize().z() >= 0 &&
                         std::isfinite(box.HalfSize().x()) && std::isfinite(box.HalfSize().y()) &&
                         std::isfinite(box.HalfSize().z());
    return isUnturned && isSized && std::isfinite(offset.y()) && offset.y() > box.HalfSize().y() &&
           std::abs(offset.x()) <= box.HalfSize().x() && std::abs(offset.z()) <= box.HalfSize().z();
}

/// Boxes to try the short forms over a top face on: floors thin and thick, far from the origin, of no size and of sizes
/// too small to be normal, endless across, of a height below zero or not a number, and one turned about the vertical.
const std::vector<Box>& TopFaceBoxes() {
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr float NAN_ = std::numeric_limits<float>::quiet_NaN();
    static const std::vector<Box> boxes = {
        {btTransform::getIdentity(), {1, 0.5f, 1}},
        {btTransform(btQuaternion::getIdentity(), {-0.0f, -0.5f, 0}), {20, 0.5f, 20}},
        {btTransform(btQuaternion::getIdentity(), {40000.25f, 3.5f, -71234.5f}), {3, 0.0f, 2}},
        {btTransform(btQuaternion::getIdentity(), {1e-40f, -0.0f, -0.0f}), {-0.0f, -0.0f, 0}},
        {btTransform(btQuaternion::getIdentity(), {2, 1, 2}), {1e-37f, 1e-37f, 1e-37f}},
        {btTransform(btQuaternion::getIdentity(), {0, 0, 0}), {INF, 1, INF}},
        {btTransform(btQuaternion::getIdentity(), {0, 0, 0}), {1, -1, 1}},
        {btTransform(btQuaternion::getIdentity(), {0, 0, 0}), {1, NAN_, 1}},
        {btTransform(btQuaternion(btVector3(0, 1, 0), 0.5f), {0, 0, 0}), {1, 0.5f, 1}},
    };
    return boxes;
}

/// What a table of cases makes of a short form over a top face: how many cases it took of those it must take, and
/// whether each it took gives what the whole measurement gives, to the bit.
class ShortFormTally {
public:
    using ShortForm = bool (*)(const Capsule&, const Box&, Proximity&);

    explicit ShortFormTally(ShortForm shortForm) : m_ShortForm(shortForm) {}

    /// Tries one case, which the short form must take if `isExpected`; `where` names it, from over the box's centre.
    void Try(const Capsule& capsule, const Box& box, bool isExpected, const std::function<void(std::ostream&)>& where) {
        m_Expected += isExpected;
        Proximity shortForm;
        if (!m_ShortForm(capsule, box, shortForm)) {
            return;
        }
        ++m_Taken;
        if (!IsSameToTheBit(shortForm, Measure(capsule, box)) && ++m_Mismatches <= 10) {
            const btVector3& origin = box.Pose().getOrigin();
            std::ostringstream name;
            where(name);
            ADD_FAILURE() << "over a box at " << origin.x() << ", " << origin.y() << ", " << origin.z() << " by "
                          << name.str();
        }
    }

    /// Every case taken gave the whole measurement's bits, every case that must be taken was, and at least `atLeast`.
    void ExpectSound(int atLeast) const {
        EXPECT_EQ(m_Mismatches, 0);
        EXPECT_EQ(m_Taken, m_Expected);
        EXPECT_GT(m_Taken, atLeast);
    }

private:
    ShortForm m_ShortForm;
    int m_Taken = 0;
    int m_Expected = 0;
    int m_Mismatches = 0;
};

// An unturned box is measured without its basis's products: capsules and spheres whose ends lie off its centre by
// parts of every kind, zeros of either sign, a number too small to be normal, huge ones, infinities and NaN among
// them, must measure to it as taking them through the whole of the turn measures them, to the bit.
TEST(NarrowPhaseTest, AnUnturnedBoxMeasuresAsItsWholeTurnMeasuresToTheBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const float parts[] = {1.5f, -2.75f, 0.f, -0.f, 1e-40f, 3e38f, -3e38f, INF, -INF, std::nanf("")};
    const Box boxes[] = {
        {btTransform::getIdentity(), {1, 0.5f, 1}},
        {btTransform(btQuaternion::getIdentity(), {0.25f, -0.5f, 4}), {20, 0.5f, 20}},
        {btTransform(btQuaternion::getIdentity(), {-0.0f, 0, -3}), {0, 1, 0.75f}},
        // Half sizes of the wrong sign make a box that no collider makes, whose far side lies beyond every float.
        {btTransform::getIdentity(), {-3e38f, 1, -2}},
    };
    const btVector3 spans[] = {{0, 0, 0}, {0, 2, 0}, {-0.0f, -1.5f, 0}, {0.5f, 0.25f, -3}, {INF, 0, 0}};
    int mismatches = 0;
    for (const Box& box : boxes) {
        ASSERT_EQ(box.Pose().getBasis(), btMatrix3x3::getIdentity());
        for (const float x : parts)
            for (const float y : parts)
                for (const float z : parts)
                    for (const btVector3& span : spans) {
                        const btVector3 a = btVector3(x, y, z) + box.Pose().getOrigin();
                        // A span of no length gives a sphere, whose ends are one point to the bit.
                        const Capsule capsule{a, span.isZero() ? a : a + span, 0.5f};
                        if (!IsSameToTheBit(Measure(capsule, box), MeasureThroughTurn(capsule, box)) &&
                            ++mismatches <= 10) {
                            ADD_FAILURE()
                                << "off the centre of a box at " << box.Pose().getOrigin().z() << " by " << x << ", "
                                << y << ", " << z << ", spanning " << span.x() << ", " << span.y() << ", " << span.z();
                        }
                    }
    }
    EXPECT_EQ(mismatches, 0);
}

// A sphere over an unturned box's top face measures in a short form: at the face's edges and corners, just inside and
// outside them, touching the face or just inside it, far from the origin, with huge and tiny radii, and with zeros of
// either sign, infinities and NaN, the short form either declines or gives what the whole measurement gives, to the
// bit; and it takes every sphere that lies above the face within its span.
TEST(NarrowPhaseTest, ASphereOverAnUnturnedBoxsTopMeasuresInTheShortFormToTheBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const float NAN_ = std::nanf("");
    // Across, as parts of the half size; up, as distances over the face.
    const float across[] = {0, -0.0f, 0.5f, -1, 1, 1.0000001f, -1.0000001f, 3, INF, NAN_};
    const float heights[] = {0.5f, 0.3f, 0, -0.0f, 1e-6f, 1e-40f, -1e-6f, 2.25f, 1e30f, 3e38f, INF, NAN_};
    const float radii[] = {0.3f, 0, 1e-30f, 1e30f};
    ShortFormTally tally(MeasureOverTop);
    for (const Box& box : TopFaceBoxes()) {
        const btVector3& origin = box.Pose().getOrigin();
        for (const float x : across)
            for (const float z : across)
                for (const float height : heights)
                    for (const float radius : radii) {
                        const btVector3 centre = origin + btVector3(x * box.HalfSize().x(), 0, z * box.HalfSize().z()) +
                                                 btVector3(0, box.HalfSize().y() + height, 0);
                        tally.Try(Capsule{centre, centre, radius}, box, IsOverTopFace(centre - origin, box),
                                  [&](std::ostream& name) {
                                      name << x << ", " << height << ", " << z << ", radius " << radius;
                                  });
                    }
    }
    tally.ExpectSound(500);

    // A capsule is no sphere, even upright over the face.
    const Box& floor = TopFaceBoxes()[0];
    Proximity unused;
    EXPECT_FALSE(MeasureOverTop(Capsule{{0, 2, 0}, {0, 3, 0}, 0.5f}, floor, unused));
}

// An upright capsule whose lower end lies over an unturned box's top face measures as that end alone: with its ends'
// parts across the same floats or not, zeros of either sign, an axis short, long, beyond every float, pointing down or
// not a number, at the face's edges and just beyond them, the short form either declines or gives what the whole
// measurement gives, to the bit; and it takes every capsule that is upright with its lower end above the face.
TEST(NarrowPhaseTest, AnUprightCapsuleOverAnUnturnedBoxsTopMeasuresInTheShortFormToTheBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const float NAN_ = std::nanf("");
    const float across[] = {0, -0.0f, 0.37f, -1, 1, 1.0000001f, 3, NAN_};
    const float heights[] = {0.58f, 0.5801f, 0.5799f, 0, 1e-6f, -1e-6f, 2.25f, 3e38f, INF};
    const float lengths[] = {0.84f, 1e-7f, 0, -0.0f, -0.84f, 3e38f, INF, NAN_};
    // How the upper end's parts across differ from the lower's: not at all, by a zero's sign, or by the least step.
    enum class Across {
        Same,
        OtherZero,
        Stepped
    };
    ShortFormTally tally(MeasureUprightOverTop);
    for (const Box& box : TopFaceBoxes()) {
        const btVector3& origin = box.Pose().getOrigin();
        for (const float x : across)
            for (const float height : heights)
                for (const float length : lengths)
                    for (const Across apart : {Across::Same, Across::OtherZero, Across::Stepped}) {
                        const btVector3 lower = origin + btVector3(x * box.HalfSize().x(), 0, -x * box.HalfSize().z()) +
                                                btVector3(0, box.HalfSize().y() + height, 0);
                        btVector3 upper = lower + btVector3(0, length, 0);
                        upper.setX(lower.x());
                        upper.setZ(lower.z());
                        if (apart == Across::OtherZero) {
                            upper.setX(lower.x() == 0 ? -lower.x() : lower.x());
                        } else if (apart == Across::Stepped) {
                            upper.setZ(std::nextafter(lower.z(), INF));
                        }
                        const btVector3 offset = lower - origin;
                        const float rise = (upper.y() - origin.y()) - offset.y();
                        const bool isUpright = std::memcmp(&lower[0], &upper[0], sizeof(float)) == 0 &&
                                               std::memcmp(&lower[2], &upper[2], sizeof(float)) == 0 && rise >= 0 &&
                                               std::isfinite(rise);
                        tally.Try(
                            Capsule{lower, upper, 0.58f}, box, isUpright && IsOverTopFace(offset, box),
                            [&](std::ostream& name) { name << x << ", " << height << ", " << length << " long"; });
                    }
    }
    tally.ExpectSound(200);
}

// A sphere falling straight down onto a floor, a box without a turn, hits it where a cast from its own first
// measurement's place finds it, and as a sphere falling onto the same box given a turn through nothing does, which
// measures it the long way: to the bit, from over the middle, the edges and a corner, far from the origin too.
TEST(NarrowPhaseTest, ASphereFallingOntoAnUnturnedBoxHitsItAsTheLongWayDoes) {
    const btVector3 origins[] = {{0, 0, 0}, {-0.0f, -0.5f, 0}, {40000.25f, 3.5f, -71234.5f}};
    const btVector3 places[] = {{0, 0, 0}, {-0.0f, 0, -0.0f}, {1, 0, -1}, {-0.999f, 0, 0.25f}, {0.3f, 0, 1}};
    const float heights[] = {0.31f, 0.5f, 1.75f, 3, 0.3f + 1e-5f};
    const btVector3 downs[] = {{0, -1, 0}, {-0.0f, -1, -0.0f}};
    int hits = 0;
    for (const btVector3& origin : origins)
        for (const btVector3& place : places)
            for (const float height : heights)
                for (const btVector3& down : downs) {
                    const Box box{btTransform(btQuaternion::getIdentity(), origin), {1, 0.5f, 1}};
                    const btVector3 centre = origin + place + btVector3(0, 0.5f + height, 0);
                    const Capsule sphere{centre, centre, 0.3f};
                    const auto impact = Sweep(sphere, down, 10, box);
                    ASSERT_TRUE(impact) << place.x() << ", " << height << ", " << place.z();
                    ++hits;
                    // The long way: each step measured through the whole turn, as the sweep's own steps are made.
                    float distance = 0;
                    std::optional<Impact> expected;
                    for (int step = 0; step < 32 && !expected; ++step) {
                        const Proximity proximity = MeasureThroughTurn(sphere.Moved(down * distance), box);
                        const btVector3 normal = proximity.normal.isZero() ? -down : proximity.normal;
                        if (proximity.gap <= TOUCH_DISTANCE) {
                            expected = Impact{distance, proximity.point, normal, -1};
                            break;
                        }
                        distance += proximity.gap / -down.dot(normal);
                    }
                    ASSERT_TRUE(expected);
                    EXPECT_EQ(std::memcmp(&impact->distance, &expected->distance, sizeof(float)), 0);
                    EXPECT_EQ(std::memcmp(&impact->point, &expected->point, 3 * sizeof(float)), 0);
                    EXPECT_EQ(std::memcmp(&impact->normal, &expected->normal, 3 * sizeof(float)), 0);
                }
    EXPECT_EQ(hits, 150);
}

bool IsSameToTheBit(const std::optional<Impact>& first, const std::optional<Impact>& second) {
    return first.has_value() == second.has_value() &&
           (!first || (std::memcmp(&first->distance, &second->distance, sizeof(float)) == 0 &&
                       std::memcmp(&first->point, &second->point, 3 * sizeof(float)) == 0 &&
                       std::memcmp(&first->normal, &second->normal, 3 * sizeof(float)) == 0 &&
                       first->triangle == second->triangle));
}

// A sphere falling straight down onto a floor is swept in a short form over the box's top face: from random places over
// the face, on and just beside its edges and corners, at random heights and just above, at and just inside the touching
// distance, with random, tiny and no radii and reaches short of the hit, at it and endless, over boxes near and far
// from the origin, thin and thick, and so high that the sweep takes several steps, it must give what the stepping sweep
// and a cast at the box give, to the bit, or decline; and it must take every sphere of some size that starts over the
// face and clear of it.
TEST(NarrowPhaseTest, ASphereFallingOntoAFloorsTopIsSweptInTheShortFormToTheBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const btVector3 DOWN{0, -1, 0};
    const Box boxes[] = {
        {btTransform::getIdentity(), {1, 0.5f, 1}},
        {btTransform(btQuaternion::getIdentity(), {-0.0f, -0.5f, 0}), {20, 0.5f, 20}},
        {btTransform(btQuaternion::getIdentity(), {40000.25f, 3.5f, -71234.5f}), {3, 0.0f, 2}},
        {btTransform(btQuaternion::getIdentity(), {-12.75f, 1000.5f, 3.125f}), {0.25f, 7, 40}},
        {btTransform(btQuaternion::getIdentity(), {0.1f, -250, 0.3f}), {500, 0.05f, 500}},
        // So high that a step's place is rounded coarser than the touching distance: the sweep takes several.
        {btTransform(btQuaternion::getIdentity(), {3.5f, 30000.25f, -8}), {2, 1, 2}},
    };
    std::mt19937 random(73);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::uniform_real_distribution<float> fraction(0, 1);
    const auto across = [&](float half, int kind) {
        switch (kind) {
        case 0:
            return half;
        case 1:
            return -half;
        case 2:
            return std::nextafter(half, INF);
        case 3:
            return -0.0f;
        default:
            return unit(random) * half;
        }
    };
    const auto height = [&](float radius, int kind) {
        switch (kind) {
        case 0:
            return radius;
        case 1:
            return radius + TOUCH_DISTANCE;
        case 2:
            return radius - TOUCH_DISTANCE / 2;
        case 3:
            return radius - 2 * TOUCH_DISTANCE;
        case 4:
            return std::nextafter(radius + TOUCH_DISTANCE, INF);
        default:
            return radius + fraction(random) * 4;
        }
    };
    const float radii[] = {0.3f, 0.1f, 0.49995f, 1.5f, 1e-5f, 0};
    int cases = 0;
    int shortForms = 0;
    int hits = 0;
    int mismatches = 0;
    for (const Box& box : boxes) {
        const btVector3& origin = box.Pose().getOrigin();
        for (int round = 0; round < 400; ++round) {
            const float radius = radii[static_cast<std::size_t>(round) % std::size(radii)];
            const float x = across(box.HalfSize().x(), round / 7 % 8);
            const float z = across(box.HalfSize().z(), round / 3 % 9);
            const float rise = height(radius, round / 11 % 9);
            const btVector3 centre = origin + btVector3(x, box.HalfSize().y() + rise, z);
            const Capsule sphere{centre, centre, radius};
            const std::optional<Impact> full = Sweep(sphere, DOWN, INF, box);
            const float reaches[] = {INF, 10 * fraction(random), full ? full->distance : 1,
                                     full ? std::nextafter(full->distance, 0.0f) : 0, 0};
            for (const float reach : reaches) {
                ++cases;
                const std::optional<Impact> swept = Sweep(sphere, DOWN, reach, box);
                const std::optional<Impact> cast = Volume(Convex(box)).Cast(sphere, DOWN, reach);
                const btVector3 offset = centre - origin;
                const bool isClearOverTop = std::abs(offset.x()) <= box.HalfSize().x() &&
                                            std::abs(offset.z()) <= box.HalfSize().z() &&
                                            offset.y() - box.HalfSize().y() >= radius - TOUCH_DISTANCE;
                std::optional<Impact> shortForm;
                if (!FallOntoTop(sphere, box, reach, shortForm)) {
                    EXPECT_FALSE(isClearOverTop && radius >= 0.1f && origin.y() < 10000)
                        << "declined over a box at " << origin.x() << " by " << x << ", " << rise << ", " << z;
                    continue;
                }
                ++shortForms;
                hits += shortForm ? 1 : 0;
                if ((!IsSameToTheBit(shortForm, swept) || !IsSameToTheBit(shortForm, cast)) && ++mismatches <= 10) {
                    ADD_FAILURE() << "over a box at " << origin.x() << ", " << origin.y() << ", " << origin.z()
                                  << " by " << x << ", " << rise << ", " << z << ", radius " << radius << ", reach "
                                  << reach << ": " << (shortForm ? shortForm->distance : -1) << " against "
                                  << (swept ? swept->distance : -1);
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(shortForms, cases / 2);
    EXPECT_GT(hits, shortForms / 3);

    // Only a sphere falling straight down onto a box without a turn.
    const Box& floor = boxes[0];
    const Capsule above{{0.2f, 2, 0.1f}, {0.2f, 2, 0.1f}, 0.3f};
    std::optional<Impact> unused;
    EXPECT_FALSE(FallOntoTop(Capsule{{0, 2, 0}, {0, 3, 0}, 0.3f}, floor, 10, unused));
    EXPECT_FALSE(
        FallOntoTop(above, Box{btTransform(btQuaternion(btVector3(0, 1, 0), 0.5f)), {1, 0.5f, 1}}, 10, unused));
    EXPECT_FALSE(FallOntoTop(above, Box{floor.Pose(), {1, -0.5f, 1}}, 10, unused));
    EXPECT_FALSE(unused);
}

// A sphere's fall onto a floor is decided by its height, its radius, its reach and the floor's height and thickness
// alone, and where it lies across only moves the point: a fall cast right after another, differing from it in one of
// those or only across, must give what the stepping sweep gives for it, to the bit, and the first fall cast again must
// still give its own, and so must each of a walk of falls from one height after another and of one radius after
// another. Five zeros, the fall of a centre on the face of a floor of no thickness, are declined.
TEST(NarrowPhaseTest, AFallAfterAnotherIsItsOwnWhereverOneOfItsFloatsDiffers) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const btVector3 DOWN{0, -1, 0};
    const auto at = [](float x, float y, float z) { return btTransform(btQuaternion::getIdentity(), {x, y, z}); };
    const auto sphere = [](float x, float y, float z, float radius) {
        const btVector3 centre{x, y, z};
        return Capsule{centre, centre, radius};
    };
    const Box floor{at(0, 0, 0), {2, 0.5f, 2}};
    const Capsule first = sphere(0.2f, 1.3f, 0.1f, 0.3f);
    constexpr float REACH = 3.5f;
    const std::optional<Impact> firstFall = Sweep(first, DOWN, REACH, floor);
    ASSERT_TRUE(firstFall);

    const struct {
        const char* name;
        Capsule sphere;
        Box box;
        float reach;
        bool isTaken;
    } then[] = {
        {"the same", first, floor, REACH, true},
        {"higher", sphere(0.2f, 1.4f, 0.1f, 0.3f), floor, REACH, true},
        {"a float higher", sphere(0.2f, std::nextafter(1.3f, INF), 0.1f, 0.3f), floor, REACH, true},
        {"wider", sphere(0.2f, 1.3f, 0.1f, 0.35f), floor, REACH, true},
        {"a float wider", sphere(0.2f, 1.3f, 0.1f, std::nextafter(0.3f, INF)), floor, REACH, true},
        {"over a lower floor", first, Box{at(0, -0.1f, 0), {2, 0.5f, 2}}, REACH, true},
        {"over a floor a float lower", first, Box{at(0, -std::numeric_limits<float>::denorm_min(), 0), {2, 0.5f, 2}},
         REACH, true},
        {"over a thicker floor", first, Box{at(0, 0, 0), {2, 0.6f, 2}}, REACH, true},
        {"over a floor a float thicker", first, Box{at(0, 0, 0), {2, std::nextafter(0.5f, INF), 2}}, REACH, true},
        {"reaching a float short of the hit", first, floor, std::nextafter(firstFall->distance, 0.0f), true},
        {"reaching the hit", first, floor, firstFall->distance, true},
        {"reaching without end", first, floor, INF, true},
        {"elsewhere across", sphere(-1.5f, 1.3f, 1.9f, 0.3f), floor, REACH, true},
        {"over a floor moved across", first, Box{at(0.5f, 0, -0.25f), {2, 0.5f, 2}}, REACH, true},
        {"over a floor wider across", first, Box{at(0, 0, 0), {3, 0.5f, 3}}, REACH, true},
        {"starting on the face", sphere(0.2f, 0.8f, 0.1f, 0.3f), floor, REACH, true},
        {"beside the floor", sphere(2.5f, 1.3f, 0.1f, 0.3f), floor, REACH, false},
        {"inside the floor", sphere(0.2f, 0.6f, 0.1f, 0.3f), floor, REACH, false},
        {"five zeros", sphere(0, 0, 0, 0), Box{at(0, 0, 0), {1, 0, 1}}, 0, false},
    };
    for (const auto& each : then) {
        std::optional<Impact> fall;
        ASSERT_TRUE(FallOntoTop(first, floor, REACH, fall)) << each.name;
        const bool isTaken = FallOntoTop(each.sphere, each.box, each.reach, fall);
        EXPECT_EQ(isTaken, each.isTaken) << each.name;
        if (isTaken) {
            const std::optional<Impact> swept = Sweep(each.sphere, DOWN, each.reach, each.box);
            EXPECT_TRUE(IsSameToTheBit(fall, swept))
                << each.name << ": " << (fall ? fall->distance : -1) << " against " << (swept ? swept->distance : -1);
            EXPECT_TRUE(IsSameToTheBit(fall, Volume(Convex(each.box)).Cast(each.sphere, DOWN, each.reach)))
                << each.name;
        }
        ASSERT_TRUE(FallOntoTop(first, floor, REACH, fall)) << each.name;
        EXPECT_TRUE(IsSameToTheBit(fall, firstFall)) << each.name;
    }

    // Falls from a hundred heights, and of a hundred radii, each one after the other, more than are kept at once.
    int mismatches = 0;
    for (int step = 0; step < 200; ++step) {
        const Capsule each = step < 100 ? sphere(0.2f, 1.3f + static_cast<float>(step) * 1e-3f, 0.1f, 0.3f)
                                        : sphere(0.2f, 1.3f, 0.1f, 0.3f + static_cast<float>(step - 100) * 1e-3f);
        std::optional<Impact> fall;
        ASSERT_TRUE(FallOntoTop(each, floor, REACH, fall)) << step;
        if (!IsSameToTheBit(fall, Sweep(each, DOWN, REACH, floor)) && ++mismatches <= 5) {
            ADD_FAILURE() << "fall " << step << ": " << (fall ? fall->distance : -1);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// A box tells whether it is unturned from its own pose and half sizes: only the world's axes to the bit, a positive
// zero in each place of a zero, and finite half sizes of no sign make one.
TEST(NarrowPhaseTest, ABoxIsUnturnedOnlyAlongTheWorldsAxesWithFiniteSizes) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const btMatrix3x3 axes = btMatrix3x3::getIdentity();
    btMatrix3x3 signedZero = axes;
    signedZero[0].setY(-0.0f);
    btMatrix3x3 stretched = axes;
    stretched[1].setY(2);
    const struct {
        const char* name;
        btMatrix3x3 basis;
        btVector3 halfSize;
        bool isUnturned;
    } cases[] = {
        {"level", axes, {1, 0.5f, 1}, true},
        {"of no size", axes, {0, 0, 0}, true},
        {"a zero size of either sign", axes, {-0.0f, 1, 0}, true},
        {"turned a little", btMatrix3x3(btQuaternion(btVector3(0, 1, 0), 1e-3f)), {1, 0.5f, 1}, false},
        {"a negative zero in its basis", signedZero, {1, 0.5f, 1}, false},
        {"stretched", stretched, {1, 0.5f, 1}, false},
        {"of a negative size", axes, {1, -0.5f, 1}, false},
        {"of an endless size", axes, {INF, 0.5f, 1}, false},
        {"of a size not a number", axes, {1, 0.5f, std::nanf("")}, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Box(btTransform(each.basis, {3, -2, 7}), each.halfSize).IsUnturned(), each.isUnturned) << each.name;
    }
    EXPECT_TRUE(Box().IsUnturned());
}

// A volume that holds a turned box and then a level one in its place, or the reverse, measures and casts as the box
// that it now holds: one that kept what the box before was would measure a turned floor as level, or a level one only
// the long way.
TEST(NarrowPhaseTest, AVolumesBoxPlacedAnewIsMeasuredAsTheNewBoxLies) {
    constexpr float ANGLE = 0.5f;
    const btVector3 DOWN{0, -1, 0};
    const btVector3 center{0, -0.5f, 0};
    const btVector3 halfSize{5, 0.5f, 5};
    const Box level{btTransform(btQuaternion::getIdentity(), center), halfSize};
    const Box turned{btTransform(btQuaternion(btVector3(0, 0, 1), ANGLE), center), halfSize};
    ASSERT_TRUE(level.IsUnturned());
    ASSERT_FALSE(turned.IsUnturned());
    // Straight over the centre, the turned top's plane lies half the box's height from it along its normal, whose rise
    // is the cosine of the turn.
    const Capsule sphere{{0, 5, 0}, {0, 5, 0}, 0.25f};
    const float fallOntoLevel = 5.5f - 0.5f - sphere.radius;
    const float fallOntoTurned = (5.5f * std::cos(ANGLE) - 0.5f - sphere.radius) / std::cos(ANGLE);

    const struct {
        const char* name;
        const Box& first;
        const Box& then;
        float fall;
    } placings[] = {
        {"turned, then level", turned, level, fallOntoLevel},
        {"level, then turned", level, turned, fallOntoTurned},
    };
    for (const auto& each : placings) {
        Volume volume{Convex(each.first)};
        ASSERT_TRUE(volume.Cast(sphere, DOWN, 10)) << each.name;
        volume = Volume(Convex(each.then));
        const Box& held = std::get<Box>(*volume.AsConvex());
        EXPECT_EQ(held.IsUnturned(), each.then.IsUnturned()) << each.name;
        for (const float height : {5.0f, 0.5f, 0.1f, -0.2f}) {
            const Capsule there = sphere.Moved({0.5f, height - 5, 0.25f});
            EXPECT_TRUE(IsSameToTheBit(Measure(there, *volume.AsConvex()), MeasureThroughTurn(there, each.then)))
                << each.name << ", at " << height;
        }
        const std::optional<Impact> cast = volume.Cast(sphere, DOWN, 10);
        ASSERT_TRUE(cast) << each.name;
        EXPECT_NEAR(cast->distance, each.fall, 2 * TOUCH_DISTANCE) << each.name;
        std::optional<Impact> shortForm;
        EXPECT_EQ(FallOntoTop(sphere, held, 10, shortForm), &each.then == &level) << each.name;
    }
}

// A sphere falling straight down covers, to the bit, the box that the swept bounds of any capsule give it: from centres
// near and far, with zeros of either sign, endless and not numbers, over no distance, a tiny one, a long one and an
// endless one, with no radius, tiny, huge and endless ones, and radii that are not numbers.
TEST(NarrowPhaseTest, ASpheresFallingBoundsAreItsSweptBoundsToTheBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    std::mt19937 random(29);
    std::uniform_real_distribution<float> place(-50, 50);
    const float fixed[] = {0, -0.0f, 1e-30f, 40000.25f, -71234.5f, INF, std::nanf("")};
    const float radii[] = {0, 0.3f, 1e-7f, 3e38f, INF, std::nanf(""), -0.0f};
    const float distances[] = {0, 1e-30f, 3.5f, 1e-3f, 1e30f, 3e38f, INF};
    int mismatches = 0;
    for (int round = 0; round < 300; ++round) {
        const auto pick = [&](int kind) { return kind < 7 ? fixed[kind] : place(random); };
        const btVector3 centre(pick(round % 9), pick(round / 9 % 9), pick(round / 81 % 9));
        for (const float radius : radii)
            for (const float distance : distances) {
                const Capsule sphere{centre, centre, radius};
                const Aabb swept = SweptBounds(sphere, btVector3(0, -1, 0) * distance);
                const Aabb falling = FallingBounds(sphere, distance);
                if ((std::memcmp(&swept.min, &falling.min, sizeof(btVector3)) != 0 ||
                     std::memcmp(&swept.max, &falling.max, sizeof(btVector3)) != 0) &&
                    ++mismatches <= 10) {
                    ADD_FAILURE() << "a sphere at " << centre.x() << ", " << centre.y() << ", " << centre.z()
                                  << ", radius " << radius << ", falling " << distance;
                }
            }
    }
    EXPECT_EQ(mismatches, 0);
}

// A capsule's bounds, worked out on all three parts side by side, are to the bit the box whose corners are set to the
// lesser and the greater of its ends and then grown by its radius: for ends apart, together and crossed part by part,
// with zeros of either sign, endless and not numbers, and radii none, tiny, huge, endless and not numbers.
TEST(NarrowPhaseTest, ACapsulesBoundsAreTheCornersOfItsEndsGrownToTheBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    std::mt19937 random(31);
    std::uniform_real_distribution<float> place(-50, 50);
    const float fixed[] = {0, -0.0f, 1e-30f, 40000.25f, -INF, INF, std::nanf("")};
    const float radii[] = {0, 0.43f, 1e-7f, 3e38f, INF, std::nanf(""), -0.0f};
    const auto cornersOf = [](const Capsule& capsule) {
        Aabb ends{capsule.a, capsule.a};
        ends.min.setMin(capsule.b);
        ends.max.setMax(capsule.b);
        return ends.Grown(capsule.radius);
    };
    int mismatches = 0;
    for (int round = 0; round < 400; ++round) {
        const auto pick = [&](int kind) { return kind < 7 ? fixed[kind] : place(random); };
        const btVector3 lower(pick(round % 9), pick(round / 9 % 9), pick(round / 81 % 9));
        const btVector3 upper(pick((round + 4) % 9), pick(round / 3 % 9), pick(round % 9));
        for (const btVector3& other : {lower, upper, btVector3(lower.x(), upper.y(), lower.z())})
            for (const float radius : radii) {
                const Capsule capsule{lower, other, radius};
                const Aabb bounds = BoundsOf(capsule);
                const Aabb corners = cornersOf(capsule);
                if ((std::memcmp(&bounds.min, &corners.min, sizeof(btVector3)) != 0 ||
                     std::memcmp(&bounds.max, &corners.max, sizeof(btVector3)) != 0) &&
                    ++mismatches <= 10) {
                    ADD_FAILURE() << "ends " << lower.x() << ", " << lower.y() << ", " << lower.z() << " and "
                                  << other.x() << ", " << other.y() << ", " << other.z() << ", radius " << radius;
                }
            }
    }
    EXPECT_EQ(mismatches, 0);
}

// A refresh tests, lane by lane, whether a leaf still holds a collider's box and whether the box has a finite
// diagonal: each answers as the library's own tests of the boxes do, over zeros of either sign, the largest floats,
// whose squares overflow, infinities and NaN.
TEST(NarrowPhaseTest, ALeafHoldsABoxAndABoxIsFiniteAsTheLibrarysTestsFindToTheBit) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    const float values[] = {0, -0.0f, 1, -1, 0.25f, 2e19f, -2e19f, 3e38f, -3e38f, INF, -INF, std::nanf("")};
    constexpr int COUNT = sizeof(values) / sizeof(values[0]);
    std::mt19937 random(73);
    std::uniform_int_distribution<int> pick(0, COUNT - 1);
    const auto vectorOf = [&] { return btVector3(values[pick(random)], values[pick(random)], values[pick(random)]); };
    int holds = 0;
    int empties = 0;
    for (int round = 0; round < 20000; ++round) {
        const btVector3 leafMin = vectorOf();
        const btVector3 leafMax = vectorOf();
        // Half the boxes lie within the leaf but for one side, where the test is decided.
        const bool isNear = round % 2 == 0;
        const btVector3 boxMin = isNear ? leafMin : vectorOf();
        btVector3 boxMax = isNear ? leafMax : vectorOf();
        if (isNear) {
            boxMax[round / 2 % 3] = values[pick(random)];
        }
        const btDbvtVolume leaf = btDbvtVolume::FromMM(leafMin, leafMax);
        const bool expected = leaf.Contain(btDbvtVolume::FromMM(boxMin, boxMax));
        ASSERT_EQ(LeafHolds(leaf, {boxMin, boxMax}), expected) << "round " << round;
        holds += expected ? 1 : 0;

        // Mostly ends and radii of moderate size, whose boxes are finite but where one lies 2e19 apart.
        std::uniform_int_distribution<int> moderate(0, 6);
        const auto partOf = [&] { return values[round % 5 == 0 ? pick(random) : moderate(random)]; };
        const Volume volume(Capsule{btVector3(partOf(), partOf(), partOf()), btVector3(partOf(), partOf(), partOf()),
                                    values[moderate(random) % 5]});
        const Aabb& bounds = volume.Bounds();
        const bool isEmpty = !std::isfinite((bounds.max - bounds.min).length2());
        ASSERT_EQ(volume.IsEmpty(), isEmpty) << "round " << round;
        empties += isEmpty ? 1 : 0;
    }
    // Both answers were given often.
    EXPECT_GT(holds, 1000);
    EXPECT_LT(holds, 19000);
    EXPECT_GT(empties, 1000);
    EXPECT_LT(empties, 19000);
    EXPECT_TRUE(Volume().IsEmpty());
}

/// The nearest point of a segment to a box, found by a long search in double precision along the slope of the distance,
/// which is convex along the segment: the first place where it stops falling.
Proximity SearchedMeasure(const Capsule& capsule, const Box& box) {
    const btVector3 start = box.Pose().invXform(capsule.a);
    const btVector3 axis = box.Pose().invXform(capsule.b) - start;
    const auto pointAt = [&](double along, double* out) {
        for (int coordinate = 0; coordinate < 3; ++coordinate) {
            out[coordinate] = double(start[coordinate]) + double(axis[coordinate]) * along;
        }
    };
    const auto nearestInBox = [&](const double* point, double* out) {
        for (int coordinate = 0; coordinate < 3; ++coordinate) {
            out[coordinate] =
                std::clamp(point[coordinate], -double(box.HalfSize()[coordinate]), double(box.HalfSize()[coordinate]));
        }
    };
    const auto isApproaching = [&](double along) {
        double point[3];
        double bound[3];
        pointAt(along, point);
        nearestInBox(point, bound);
        double slope = 0;
        for (int coordinate = 0; coordinate < 3; ++coordinate) {
            slope += (point[coordinate] - bound[coordinate]) * double(axis[coordinate]);
        }
        return slope < 0;
    };
    double low = 0;
    double high = isApproaching(0) ? 1 : 0;
    if (isApproaching(1)) {
        low = high;
    }
    for (int step = 0; step < 60 && low < high; ++step) {
        const double middle = (low + high) / 2;
        (isApproaching(middle) ? low : high) = middle;
    }

    double point[3];
    double bound[3];
    pointAt(high, point);
    nearestInBox(point, bound);
    const double distance =
        std::sqrt((point[0] - bound[0]) * (point[0] - bound[0]) + (point[1] - bound[1]) * (point[1] - bound[1]) +
                  (point[2] - bound[2]) * (point[2] - bound[2]));
    btVector3 normal(0, 0, 0);
    if (distance > 1e-6) {
        normal = btVector3(float((point[0] - bound[0]) / distance), float((point[1] - bound[1]) / distance),
                           float((point[2] - bound[2]) / distance));
    }
    const btVector3 onBox{float(bound[0]), float(bound[1]), float(bound[2])};
    return {float(distance) - capsule.radius, box.Pose() * onBox, box.Pose().getBasis() * normal};
}

void ExpectNear(const Proximity& measured, const Proximity& searched, float tolerance, const std::string& name) {
    EXPECT_NEAR(measured.gap, searched.gap, tolerance) << name;
    EXPECT_LE(measured.point.distance(searched.point), tolerance) << name;
    EXPECT_LE(measured.normal.distance(searched.normal), tolerance) << name;
}

// A capsule is measured to a box from the distance's slope along its axis, solved in closed form between the places
// where the axis crosses the box's faces: it must find what a long search along the axis finds, wherever the capsule
// lies, touches or passes through the box, and however the box is sized and turned.
TEST(NarrowPhaseTest, ACapsuleMeasuresToABoxAsALongSearchAlongItsAxisFinds) {
    struct Case {
        const char* name;
        btVector3 a;
        btVector3 b;
        float radius;
        btVector3 boxCenter;
        btQuaternion boxTurn;
        btVector3 halfSize;
    };
    const btQuaternion none = btQuaternion::getIdentity();
    const btQuaternion turned(btVector3(1, 2, 3).normalized(), 0.7f);
    const btQuaternion quarter(btVector3(0, 1, 0), SIMD_HALF_PI);
    const btQuaternion tipped(btVector3(1, 0, 0), -0.4f);
    const Case cases[] = {
        {"standing on a floor", {0, 0.58f, 0}, {0, 1.42f, 0}, 0.58f, {0.25f, -0.5f, 0}, none, {20, 0.5f, 20}},
        {"hovering over a floor", {1, 0.7f, -2}, {1, 1.5f, -2}, 0.5f, {0, -0.5f, 0}, none, {20, 0.5f, 20}},
        {"beside a wall, parallel to its face",
         {0, 0.58f, 0.4f},
         {0, 1.42f, 0.4f},
         0.58f,
         {0, 1, 1.5f},
         none,
         {5, 1, 0.5f}},
        {"above a ledge's edge", {0, 0.5f, 0.9f}, {0, 1.3f, 0.9f}, 0.4f, {0, 0.1f, 1.2f}, none, {5, 0.1f, 0.5f}},
        {"lying along an edge", {-3, 1.3f, 1.3f}, {3, 1.3f, 1.3f}, 0.25f, {0, 0, 0}, none, {4, 1, 1}},
        {"leaning over a corner", {2, 3, 2}, {0.5f, 1.5f, 2.5f}, 0.3f, {0, 0, 0}, none, {1, 1, 1}},
        {"through a box", {-3, 0.2f, 0.1f}, {3, -0.1f, 0.3f}, 0.2f, {0, 0, 0}, none, {1, 1, 1}},
        {"ending inside a box", {0, 3, 0}, {0.1f, 0.5f, 0.2f}, 0.2f, {0, 0, 0}, none, {1, 1, 1}},
        {"wholly inside a box", {0, -0.5f, 0}, {0, 0.5f, 0}, 0.2f, {0, 0, 0}, none, {2, 2, 2}},
        {"touching a face end on", {0, 1.25f, 0}, {0, 3, 0}, 0.25f, {0, 0, 0}, none, {1, 1, 1}},
        {"on a slope", {0, 0.58f, 3}, {0, 1.42f, 3}, 0.58f, {0, -0.6f, 3}, tipped, {5, 0.5f, 5}},
        {"beside a quarter-turned wall", {1.7f, 0.5f, 0}, {1.7f, 2, 0}, 0.5f, {0, 1, 0}, quarter, {3, 1, 1}},
        {"off a turned, stretched box", {0, 3, -2}, {1, 4, -3}, 0.25f, {1, 1, 1}, turned, {0.5f, 6, 1.5f}},
        {"crossing a turned box", {-2, 0, -2}, {3, 2, 3}, 0.1f, {0.5f, 1, 0.5f}, turned, {1, 0.5f, 2}},
        {"against a box with no height", {0, 0.3f, 0}, {0, 1, 0.1f}, 0.3f, {0, 0, 0}, none, {1, 0, 1}},
        {"against a box that is a point",
         {0.5f, 0.2f, -0.3f},
         {0.5f, 1.2f, 0.4f},
         0.3f,
         {0, 0.5f, 0},
         turned,
         {0, 0, 0}},
        {"a segment of no length", {0.3f, 2, 0.1f}, {0.3f, 2, 0.1f}, 0.5f, {0, 0, 0}, none, {1, 1, 1}},
        {"far from the origin", {1e3f, 2, -2e3f}, {1e3f, 3, -2e3f}, 0.5f, {1e3f + 1.25f, 0.5f, -2e3f}, none, {1, 1, 1}},
    };
    for (const Case& each : cases) {
        const Box box{btTransform(each.boxTurn, each.boxCenter), each.halfSize};
        const Capsule capsule{each.a, each.b, each.radius};
        ExpectNear(Measure(capsule, box), SearchedMeasure(capsule, box), 1e-4f, each.name);
    }

    // And a spread of capsules about a turned box, each way up and across.
    const Box box{btTransform(turned, {0.5f, 1, -0.5f}), {1.5f, 0.25f, 0.75f}};
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) * 6 - 3;
    };
    for (int index = 0; index < 300; ++index) {
        const btVector3 a(next(), next(), next());
        const btVector3 b = index % 3 == 0 ? a + btVector3(0, std::abs(next()), 0) : btVector3(next(), next(), next());
        const Capsule capsule{a, b, 0.3f};
        ExpectNear(Measure(capsule, box), SearchedMeasure(capsule, box), 1e-4f, "spread " + std::to_string(index));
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

        // A recovery among what the start meets, here the first obstacle alone, that goes on to move among all of
        // them is the same mover.
        CapsuleMover goingOn(capsule, limits, std::span(each.obstacles).first(1));
        goingOn.Recover();
        ASSERT_TRUE(goingOn.Offset().isZero()) << each.name;
        std::vector<int> firstPlace(each.obstacles.size(), -1);
        firstPlace[0] = places[0];
        goingOn.GoOnAmong(each.obstacles, firstPlace);
        goingOn.Move(each.motion);
        EXPECT_EQ(std::memcmp(&fresh.Offset(), &goingOn.Offset(), 3 * sizeof(float)), 0)
            << each.name << ", going on: " << goingOn.Offset().x() << " " << goingOn.Offset().y() << " "
            << goingOn.Offset().z();
        EXPECT_EQ(fresh.HasLanded(), goingOn.HasLanded()) << each.name << ", going on";
    }
}

// A move decided without a mover, for a capsule resting on a floor, must be the mover's own: over the face's middle,
// its edges and just beyond, touching, hair-deep, just too deep or clear of it, for falls long and too short, walks,
// rises and no move, under slope limits from flat to upright and without a step, wherever it says that the capsule
// stays a mover among the floor recovers nowhere, moves nowhere and lands; and wherever a mover does so with a fall
// over the face, it says so. A fall with the key of one that stays, elsewhere across the face, stays alike.
TEST(NarrowPhaseTest, AMoveThatStaysOnTheFloorIsWhatAMoverAmongItMakes) {
    const btQuaternion none = btQuaternion::getIdentity();
    const Box floors[] = {
        {btTransform(none, {0.25f, -0.5f, 0}), {20, 0.5f, 20}},
        {btTransform(none, {4000.5f, 12, -3001.25f}), {1.5f, 0.25f, 2}},
        {btTransform(btQuaternion(btVector3(0, 0, 1), 1e-3f), {0.25f, -0.5f, 0}), {20, 0.5f, 20}},
    };
    const float radius = 0.35f + 0.08f;
    const float halfLength = 0.9f - radius;
    // Across as parts of the half size, beyond the edge by a capsule's radius at most; the first is the middle.
    const float across[] = {0, 0.31f, 0.999f, 1, 1.0001f, 1.2f};
    const float gaps[] = {0, 5e-5f, 1e-4f, 1.2e-4f, 2e-3f, -5e-4f, -9e-4f, -1.1e-3f, -0.02f};
    const btVector3 motions[] = {{0, -0.0123f, 0},   {-0.0f, -0.5f, 0}, {0, -9e-6f, 0}, {1e-6f, -0.02f, -2e-6f},
                                 {0.01f, -0.02f, 0}, {0, 0.01f, 0},     {0, 0, 0},      {0, -1e-5f, 0}};
    const float slopes[] = {45, 0, 89, 90};
    const float steps[] = {0.3f, 0};
    int stays = 0;
    int alike = 0;
    int mismatches = 0;
    for (const Box& floor : floors)
        for (const float gap : gaps)
            for (const btVector3& motion : motions)
                for (const float slope : slopes)
                    for (const float step : steps) {
                        const btVector3& origin = floor.Pose().getOrigin();
                        const bool isUnturned = floor.Pose().getBasis() == btMatrix3x3::getIdentity();
                        const CapsuleMover::Limits limits{std::cos(slope * 0.017453292f), step};
                        const std::vector<Convex> obstacles{floor};
                        const std::vector<int> places{0};
                        const auto capsuleAt = [&](float x, float z) {
                            const btVector3 foot(origin.x() + x * floor.HalfSize().x(),
                                                 origin.y() + floor.HalfSize().y() + radius + gap,
                                                 origin.z() - z * floor.HalfSize().z());
                            return Capsule{foot, foot + btVector3(0, 2 * halfLength, 0), radius};
                        };
                        const bool staysInTheMiddle = CapsuleMover::StaysOn(capsuleAt(0, 0), limits, floor, motion);
                        for (const float x : across)
                            for (const float z : across) {
                                const Capsule capsule = capsuleAt(x, z);
                                CapsuleMover mover(capsule, limits, obstacles);
                                mover.Recover();
                                const bool isPushed = !mover.Offset().isZero();
                                if (!isPushed) {
                                    mover.GoOnAmong(obstacles, places);
                                }
                                mover.Move(motion);
                                const bool hasStayed = !isPushed && mover.Offset().isZero() && mover.HasLanded();
                                const bool isFall = motion.y() < 0 && motion.x() == 0 && motion.z() == 0;
                                const bool isOverFace = x <= 1 && z <= 1 && isUnturned;
                                const bool saysStays = CapsuleMover::StaysOn(capsule, limits, floor, motion);
                                stays += saysStays ? 1 : 0;
                                if ((saysStays ? !hasStayed : hasStayed && isFall && isOverFace) &&
                                    ++mismatches <= 10) {
                                    ADD_FAILURE() << (saysStays ? "stays" : "moves") << " at " << x << ", " << z
                                                  << " by " << gap << " over a floor at " << origin.x() << " falling "
                                                  << motion.y() << ", slope " << slope << ", step " << step;
                                }
                                if (staysInTheMiddle) {
                                    EXPECT_EQ(CapsuleMover::KeyOfStay(capsule, limits, motion),
                                              CapsuleMover::KeyOfStay(capsuleAt(0, 0), limits, motion));
                                    alike += CapsuleMover::StaysAlike(capsule, floor) ? 1 : 0;
                                    if (CapsuleMover::StaysAlike(capsule, floor) != saysStays && ++mismatches <= 10) {
                                        ADD_FAILURE() << "stays alike at " << x << ", " << z << " by " << gap;
                                    }
                                }
                            }
                    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(stays, 1000);
    EXPECT_GT(alike, 1000);
}

// A recovery pushes the capsule out of what it stands in, however shallow, and leaves it where it is beside what it
// only touches: from a few millimetres to a few centimetres into a wall, a floor, a triangle and a post, and into two
// walls of a corner at different depths, it ends within the resting tolerance of each.
TEST(NarrowPhaseTest, ARecoveryPushesTheCapsuleOutOfWhatItIsInAndNotOfWhatItTouches) {
    const btQuaternion none = btQuaternion::getIdentity();
    // The capsule's side is at x = 0.5 and z = 0.5, its foot at y = 0.
    const Capsule capsule{{0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f};
    const auto wallAcrossX = [&](float depth) -> Convex {
        return Box{btTransform(none, {1.5f - depth, 1, 0}), {1, 2, 1}};
    };
    const auto wallAcrossZ = [&](float depth) -> Convex {
        return Box{btTransform(none, {0, 1, 1.5f - depth}), {1, 2, 1}};
    };
    const auto floor = [&](float depth) -> Convex {
        return Box{btTransform(none, {0, depth - 0.5f, 0}), {5, 0.5f, 5}};
    };
    const auto slab = [&](float depth) -> Convex {
        return Triangle::Through({-3, depth, 3}, {3, depth, 3}, {0, depth, -3}, 0);
    };
    const auto post = [&](float depth) -> Convex { return Capsule{{0.8f - depth, 0, 0}, {0.8f - depth, 2, 0}, 0.3f}; };
    const CapsuleMover::Limits limits{std::cos(0.785f), 0.3f};
    for (const float depth : {0.0f, 0.002f, 0.005f, 0.01f, 0.05f}) {
        const std::pair<const char*, std::vector<Convex>> cases[] = {
            {"a wall", {wallAcrossX(depth)}},
            {"a floor", {floor(depth)}},
            {"a triangle", {slab(depth)}},
            {"a post", {post(depth)}},
            {"a corner", {wallAcrossX(depth), wallAcrossZ(depth * 2)}},
        };
        for (const auto& [name, obstacles] : cases) {
            CapsuleMover mover(capsule, limits, obstacles);
            mover.Recover();
            for (const Convex& obstacle : obstacles) {
                EXPECT_GE(Measure(capsule.Moved(mover.Offset()), obstacle).gap, -1e-3f)
                    << name << ", " << depth << " deep";
            }
            if (depth == 0) {
                EXPECT_TRUE(mover.Offset().isZero()) << name << ", touching";
            }
        }
    }
}

// A sweep's first step, decided from a measurement made where the capsule starts, must be what the sweep itself makes
// of it, to the bit: a hit at the start for a capsule that touches and moves in, none for one that moves along, away
// or from inside along a zero normal, and the sweep going on from a gap.
TEST(NarrowPhaseTest, ASweepsFirstStepFromAKnownMeasurementIsTheSweepsOwn) {
    const btQuaternion none = btQuaternion::getIdentity();
    const Box floor{btTransform(none, {0.25f, -0.5f, 0}), {20, 0.5f, 20}};
    const Box tilted{btTransform(btQuaternion(btVector3(1, 0, 0.3f).normalized(), -0.4f), {0, -0.6f, 3}), {5, 0.5f, 5}};
    const Capsule post{{0.9f, 0, 0.2f}, {0.9f, 2, 0.2f}, 0.3f};
    const btVector3 down(0, -1, 0);
    const btVector3 slanting = btVector3(0.6f, -0.3f, 0.2f).normalized();
    struct Case {
        const char* name;
        Capsule capsule;
        Convex obstacle;
        btVector3 direction;
        bool ends;
    };
    // Resting one hair above the floor, a hair into it, clear of it, and with its axis in it.
    const Capsule resting{{0, 0.58f + 5e-5f, 0}, {0, 1.42f + 5e-5f, 0}, 0.58f};
    const Capsule sunk{{0, 0.5f, 0}, {0, 1.42f, 0}, 0.58f};
    const Capsule above{{0, 0.9f, 0}, {0, 1.7f, 0}, 0.58f};
    const Capsule buried{{0, -0.2f, 0}, {0, 1.42f, 0}, 0.3f};
    const Capsule leaning{{0.9f - 0.6f, 0.6f, 0.2f}, {0.9f - 0.6f, 1.6f, 0.2f}, 0.3f};
    const Case cases[] = {
        {"resting, falling", resting, floor, down, true},
        {"resting, walking", resting, floor, btVector3(1, 0, 0), true},
        {"resting, rising", resting, floor, -down, true},
        {"resting, slanting down", resting, floor, slanting, true},
        {"sunk, falling", sunk, floor, down, true},
        {"buried, falling", buried, floor, down, true},
        {"above, falling", above, floor, down, false},
        {"above, slanting down", above, floor, slanting, false},
        {"above a tilted floor, falling", above, tilted, down, false},
        {"leaning on a post, pressing", leaning, post, btVector3(1, 0, 0), true},
        {"leaning on a post, leaving", leaning, post, btVector3(-1, 0, 0), true},
    };
    for (const Case& each : cases) {
        const Proximity atStart = Measure(each.capsule, each.obstacle);
        const FirstStep step = SweepFirstStep(each.direction, atStart);
        EXPECT_EQ(step.ends, each.ends) << each.name;
        if (!step.ends) {
            continue;
        }
        const Measured known{each.capsule, atStart};
        const auto swept = Sweep(each.capsule, each.direction, 2, each.obstacle, &known);
        const auto fresh = Sweep(each.capsule, each.direction, 2, each.obstacle);
        ASSERT_EQ(step.impact.has_value(), swept.has_value()) << each.name;
        ASSERT_EQ(fresh.has_value(), swept.has_value()) << each.name;
        if (swept) {
            EXPECT_EQ(std::memcmp(&step.impact->distance, &swept->distance, sizeof(float)), 0) << each.name;
            EXPECT_EQ(std::memcmp(&step.impact->point, &swept->point, 3 * sizeof(float)), 0) << each.name;
            EXPECT_EQ(std::memcmp(&step.impact->normal, &swept->normal, 3 * sizeof(float)), 0) << each.name;
            EXPECT_EQ(step.impact->triangle, swept->triangle) << each.name;
        }
    }
}

// A mover takes the first obstacle that it hits at its start as the first it hits, and sweeps no more: that holds only
// while no sweep hits nearer than its start, from clear of, touching or inside a box, a capsule or a triangle, along
// any direction.
TEST(NarrowPhaseTest, NoSweepHitsNearerThanItsStart) {
    const btQuaternion turned(btVector3(1, 0.4f, 0.2f).normalized(), 0.7f);
    const std::vector<Convex> obstacles = {
        Box{btTransform(turned, {0.2f, -0.3f, 0.1f}), {1, 0.5f, 0.8f}},
        Capsule{{-0.4f, -0.5f, 0.3f}, {0.5f, 0.6f, -0.2f}, 0.4f},
        Triangle::Through({-2, -0.2f, -2}, {2, 0.1f, -2}, {0, -0.1f, 2}, 0),
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-1.5f, 1.5f);
    std::uniform_real_distribution<float> size(0.1f, 0.6f);
    int hitsAtTheStart = 0;
    for (int index = 0; index < 3000; ++index) {
        const btVector3 a(place(random), place(random), place(random));
        const Capsule capsule{a, a + btVector3(0, size(random), 0), size(random)};
        const btVector3 direction = btVector3(place(random), place(random), place(random)).normalized();
        for (const Convex& obstacle : obstacles) {
            const Proximity atStart = Measure(capsule, obstacle);
            const Measured known{capsule, atStart};
            for (const auto& impact :
                 {Sweep(capsule, direction, 2, obstacle), Sweep(capsule, direction, 2, obstacle, &known)}) {
                if (impact) {
                    ASSERT_GE(impact->distance, 0) << "case " << index;
                    hitsAtTheStart += impact->distance == 0;
                }
            }
        }
    }
    EXPECT_GT(hitsAtTheStart, 0);
}

// Surfaces nearer than the touching distance touch, so a sweep stops where its path first comes that near: a sphere's
// cast, and a capsule moving along its own axis as a character falls or steps, beside the edges that a mesh's border, a
// post's end or a box's rim turn to it, as the field's trunks and ledges do. A path that passes an edge within that
// distance is stopped touching it, neither inside nor short by more than that distance; one that passes a few times
// farther off goes by.
TEST(NarrowPhaseTest, ASweepThatPassesAnEdgeWithinTheTouchingDistanceStopsTouchingIt) {
    const btVector3 down(0, -1, 0);
    const btVector3 up(0, 1, 0);
    // Far from the origin, as a field's scenery is, where a float's step is near a tenth of the touching distance.
    const btVector3 far(50.3f, 3.1f, -80.7f);
    struct Edge {
        const char* name;
        Convex obstacle;
        /// The points of the edges that a path passes first going down and going up, and the way out from them, level
        /// and across the edge.
        btVector3 top;
        btVector3 bottom;
        btVector3 out;
    };
    const Edge edges[] = {
        {"a mesh's border",
         Triangle::Through({-1, 1, 0}, {1, 1, 0}, {0, 1, -2}, 4),
         {0.2f, 1, 0},
         {0.2f, 1, 0},
         {0, 0, 1}},
        {"a leaning border far off",
         Triangle::Through(far + btVector3(-1, 1, 0), far + btVector3(1, 1.2f, 0), far + btVector3(0, 1.1f, -2), 9),
         far + btVector3(0, 1.1f, 0),
         far + btVector3(0, 1.1f, 0),
         {0, 0, 1}},
        {"a post's ends", Capsule{{0, 0, 0}, {0, 2, 0}, 0.3f}, {0.3f, 2, 0}, {0.3f, 0, 0}, {1, 0, 0}},
        {"a box's rims", Box{btTransform::getIdentity(), {1, 0.5f, 1}}, {0.2f, 0.5f, 1}, {0.2f, -0.5f, 1}, {0, 0, 1}},
    };
    struct Mover {
        const char* name;
        float radius;
        /// The capsule's axis below and above its centre, and which way it moves.
        float below;
        float above;
        btVector3 direction;
    };
    const Mover movers[] = {
        {"a sphere cast down", 0.45f, 0, 0, down},
        {"a falling upright capsule", 0.3f, 0.4f, 0.4f, down},
        {"an upright capsule stepping up", 0.6f, 0.5f, 0.5f, up},
    };
    for (const Edge& edge : edges) {
        for (const Mover& mover : movers) {
            for (const float apart : {0.1f, 0.5f, 3.0f, 10.0f}) {
                const std::string name = std::string(edge.name) + ", " + mover.name + ", " + std::to_string(apart);
                // Its leading end starts two metres before the edge and passes it at the radius and so many touching
                // distances across.
                const btVector3& rim = mover.direction.y() < 0 ? edge.top : edge.bottom;
                const btVector3 passing = rim + edge.out * (mover.radius + apart * TOUCH_DISTANCE);
                const float lead = mover.direction.y() < 0 ? mover.below : mover.above;
                const btVector3 center = passing - mover.direction * (2 + lead);
                const Capsule capsule{center - btVector3(0, mover.below, 0), center + btVector3(0, mover.above, 0),
                                      mover.radius};
                const auto impact = Sweep(capsule, mover.direction, 4, edge.obstacle);
                if (apart > 1) {
                    EXPECT_FALSE(impact) << name;
                    continue;
                }
                if (!impact) {
                    ADD_FAILURE() << name << " goes by";
                    continue;
                }
                const Proximity there = Measure(capsule.Moved(mover.direction * impact->distance), edge.obstacle);
                EXPECT_GE(there.gap, 0) << name;
                EXPECT_LE(there.gap, TOUCH_DISTANCE) << name;
                EXPECT_GT(-mover.direction.dot(impact->normal), 0) << name;
                EXPECT_LE(impact->point.distance(rim), 0.05f) << name;
            }
        }
    }
}

// A cast at a single shape hands the sweep the measurement that found it touching at the start; it must come out,
// to the bit, as the sweep that measures for itself: apart, touching, grazing, overlapping and moving away.
TEST(NarrowPhaseTest, ACastAtASingleShapeEndsWhereASweepThatMeasuresAloneEnds) {
    btTransform turned = btTransform::getIdentity();
    turned.setRotation(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f));
    turned.setOrigin({0.5f, -1, 0.25f});
    const Convex obstacles[] = {
        Box{btTransform::getIdentity(), {2, 1, 2}},
        Box{turned, {1.5f, 0.5f, 1}},
        Capsule{{-1, 0, 0}, {1, 0.5f, 0}, 0.75f},
        Triangle::Through({-3, 0, -3}, {3, 0.2f, -3}, {0, -0.1f, 3}, 4),
    };
    const struct {
        const char* name;
        Capsule capsule;
        btVector3 direction;
        float reach;
    } casts[] = {
        {"a sphere well above, cast down", {{0.2f, 3, 0.1f}, {0.2f, 3, 0.1f}, 0.5f}, {0, -1, 0}, 5},
        {"a sphere just above, cast down", {{0.2f, 1.5f, 0.1f}, {0.2f, 1.5f, 0.1f}, 0.5f}, {0, -1, 0}, 3.5f},
        {"a sphere resting, cast down", {{0.3f, 1.5f, 0}, {0.3f, 1.5f, 0}, 0.49995f}, {0, -1, 0}, 3.5f},
        {"a sphere inside, cast down", {{0.2f, 0.5f, 0.1f}, {0.2f, 0.5f, 0.1f}, 0.5f}, {0, -1, 0}, 3.5f},
        {"a sphere beside, cast along", {{-4, 0.5f, 0}, {-4, 0.5f, 0}, 0.5f}, {1, 0, 0}, 10},
        {"a sphere touching, moving away", {{0, 1.6f, 0}, {0, 1.6f, 0}, 0.6f}, {0, 1, 0}, 3},
        {"an upright capsule above, cast down", {{0.4f, 2, 0.2f}, {0.4f, 3, 0.2f}, 0.4f}, {0, -1, 0}, 4},
        {"an upright capsule resting, cast aslant",
         {{0.4f, 1.4f, 0.2f}, {0.4f, 2.4f, 0.2f}, 0.4f},
         btVector3(0.6f, -0.3f, 0.1f).normalized(),
         4},
        {"a lying capsule near, cast across",
         {{-3, 1, 1.8f}, {-1, 1, 1.8f}, 0.3f},
         btVector3(1, -0.2f, 0).normalized(),
         6},
        {"a sphere by a corner, apart, cast at it",
         {{2.3f, 1.3f, 2.3f}, {2.3f, 1.3f, 2.3f}, 0.5f},
         btVector3(-1, -1, -1).normalized(),
         3},
        {"a capsule by an edge, apart, cast at it",
         {{2.3f, 1.3f, -1}, {2.3f, 1.3f, 1}, 0.4f},
         btVector3(-1, -0.8f, 0).normalized(),
         3},
        {"a capsule far off, cast away", {{10, 10, 10}, {10, 11, 10}, 0.5f}, {0, 1, 0}, 20},
    };
    const auto same = [](const std::optional<Impact>& first, const std::optional<Impact>& second) {
        return first.has_value() == second.has_value() &&
               (!first || (std::memcmp(&first->distance, &second->distance, sizeof(float)) == 0 &&
                           std::memcmp(&first->point, &second->point, 3 * sizeof(float)) == 0 &&
                           std::memcmp(&first->normal, &second->normal, 3 * sizeof(float)) == 0 &&
                           first->triangle == second->triangle));
    };
    int touching = 0;
    for (std::size_t index = 0; index < std::size(obstacles); ++index) {
        const Convex& obstacle = obstacles[index];
        for (const auto& [name, capsule, direction, reach] : casts) {
            // What the cast does, spelled out with a sweep that measures on its own.
            std::optional<Impact> expected;
            const Proximity start = Measure(capsule, obstacle);
            if (BoundsOf(capsule).Touches(BoundsOf(obstacle)) && start.gap < -TOUCH_DISTANCE) {
                expected = Impact{0, start.point, -direction, std::holds_alternative<Triangle>(obstacle) ? 4 : -1};
            } else {
                expected = Sweep(capsule, direction, reach, obstacle);
            }
            touching += BoundsOf(capsule).Touches(BoundsOf(obstacle)) ? 1 : 0;
            EXPECT_TRUE(same(Volume(obstacle).Cast(capsule, direction, reach), expected))
                << name << ", obstacle " << index;
        }
    }
    EXPECT_GT(touching, 8) << "most casts start where a measurement is handed on";
}

// A box's touch is the library's test of two boxes, which a number that is not finite leaves touching; its holding
// another fails for such a number. Random boxes, some apart, some touching along one axis, some the same, and some
// with a number that is not finite in one place.
TEST(NarrowPhaseTest, BoxesTouchAndHoldAsTheLibraryTestsThem) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-3, 3);
    std::uniform_int_distribution<int> pick(0, 11);
    const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (int trial = 0; trial < 2000; ++trial) {
        Aabb boxes[2];
        for (Aabb& box : boxes) {
            const btVector3 corner(place(random), place(random), place(random));
            box = {corner,
                   corner + btVector3(std::abs(place(random)), std::abs(place(random)), std::abs(place(random)))};
        }
        if (trial % 3 == 0) {
            // Flush along one axis.
            boxes[1].min.setX(boxes[0].max.x());
        } else if (trial % 7 == 0) {
            // One box, which holds itself.
            boxes[1] = boxes[0];
        }
        if (trial % 5 == 0) {
            const int at = pick(random);
            btVector3& corner =
                at < 6 ? (at < 3 ? boxes[0].min : boxes[0].max) : (at < 9 ? boxes[1].min : boxes[1].max);
            corner[at % 3] = odd[trial % 3];
        }
        const bool holds = [&] {
            for (int axis = 0; axis < 3; ++axis) {
                if (!(boxes[0].min[axis] <= boxes[1].min[axis] && boxes[1].max[axis] <= boxes[0].max[axis])) {
                    return false;
                }
            }
            return true;
        }();
        EXPECT_EQ(boxes[0].Touches(boxes[1]),
                  TestAabbAgainstAabb2(boxes[0].min, boxes[0].max, boxes[1].min, boxes[1].max))
            << "trial " << trial;
        EXPECT_EQ(boxes[0].Contains(boxes[1]), holds) << "trial " << trial;
    }
}

/// The faces of a tree's trunk, as the field builds them: five sides, tapering from below its foot to its crown in two
/// sections.
std::vector<Triangle> TaperedTrunk(const btVector3& foot, float height) {
    constexpr std::array<std::array<float, 2>, 3> profile{{{0.08f, -0.3f}, {0.05f, 0.1f}, {0.03f, 0.7f}}};
    constexpr int sides = 5;
    const auto at = [&](std::size_t ring, int side) {
        const float angle = 2 * SIMD_PI * static_cast<float>(side % sides) / sides;
        const auto [across, up] = profile[ring];
        return foot + btVector3(std::cos(angle) * across, up, std::sin(angle) * across) * height;
    };
    std::vector<Triangle> faces;
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int index = static_cast<int>(faces.size());
            faces.push_back(Triangle::Through(at(ring, side), at(ring + 1, side), at(ring + 1, side + 1), index));
            faces.push_back(Triangle::Through(at(ring + 1, side + 1), at(ring, side + 1), at(ring, side), index + 1));
        }
    }
    return faces;
}

// Far from the origin, a corner of a trunk's face and the edge beside it can lie within a float's step of each other
// from a capsule passing them, and the corner's normal, which slopes less, then stands for the gap's slope: at the
// shallow closing of a fall along the trunk, the step it gives passes the face. Falling, rising or cast past a trunk,
// a capsule stops touching its face, neither inside nor short of it by more than the touching distance.
TEST(NarrowPhaseTest, ACapsuleSweptPastATrunkStopsTouchingItsFaceWhereItsCornerAndEdgeTie) {
    const std::vector<Triangle> trunk = TaperedTrunk({50.3f, 3.1f, -80.7f}, 6);
    const btVector3 down(0, -1, 0);
    struct Case {
        const char* name;
        Capsule capsule;
        btVector3 direction;
        float maxDistance;
        std::size_t face;
    };
    const Case cases[] = {
        {"falling past the foot",
         {{49.9474297f, 4.10887337f, -80.4736328f}, {49.9474297f, 5.21994448f, -80.4736328f}, 0.355719566f},
         down,
         0.833780229f,
         5},
        {"rising along the crown",
         {{50.1241264f, 2.62321949f, -80.6523285f}, {50.1241264f, 2.8823483f, -80.6523285f}, 0.327245921f},
         {0, 1, 0},
         1.41317165f,
         12},
        {"falling past the foot, farther round",
         {{50.1109734f, 4.04453897f, -81.2465439f}, {50.1109734f, 4.41476965f, -81.2465439f}, 0.358849674f},
         down,
         1.63162601f,
         5},
        {"falling a little way",
         {{49.8838882f, 3.80141497f, -80.8096924f}, {49.8838882f, 4.59372473f, -80.8096924f}, 0.519871533f},
         down,
         0.952475131f,
         7},
        {"a sphere cast slanting up",
         {{50.5931015f, 3.37076545f, -80.9968033f}, {50.5931015f, 3.37076545f, -80.9968033f}, 0.526689351f},
         btVector3(-0.0450020581f, 0.998202682f, 0.0395771787f),
         1.31677043f,
         12},
        {"a tall capsule falling",
         {{50.8509636f, 4.46193743f, -79.9298706f}, {50.8509636f, 5.95271778f, -79.9298706f}, 0.663000762f},
         down,
         1.68260145f,
         1},
    };
    for (const Case& each : cases) {
        const Triangle& face = trunk[each.face];
        ASSERT_GT(Measure(each.capsule, face).gap, TOUCH_DISTANCE) << each.name;
        const auto impact = Sweep(each.capsule, each.direction, each.maxDistance, face);
        ASSERT_TRUE(impact) << each.name;
        const Proximity there = Measure(each.capsule.Moved(each.direction * impact->distance), face);
        EXPECT_GE(there.gap, -TOUCH_DISTANCE) << each.name;
        EXPECT_LE(there.gap, TOUCH_DISTANCE) << each.name;
        EXPECT_GT(-each.direction.dot(impact->normal), 0) << each.name;
        EXPECT_EQ(impact->triangle, face.index) << each.name;
    }
}

} // namespace
} // namespace Engine::Geometry
