#include "engine/physics/private/NarrowPhase.h"

#include "engine/math/Floats4.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Engine::Geometry {
namespace {
constexpr float NO_LENGTH = 1e-6f;
/// A movement whose cosine against a surface is below this runs along it.
constexpr int MAX_SWEEP_STEPS = 32;

/// The nearest points of a capsule's axis and an obstacle's core.
struct Nearest {
    btVector3 onAxis;
    btVector3 onObstacle;

    float Distance2() const { return onAxis.distance2(onObstacle); }
};

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

btVector3 NearestOnSegment(const btVector3& point, const btVector3& from, const btVector3& to) {
    const btVector3 span = to - from;
    const float length2 = span.length2();
    return length2 > 0 ? from + span * Clamp01((point - from).dot(span) / length2) : from;
}

Nearest NearestToSegment(const Capsule& capsule, const btVector3& from, const btVector3& to) {
    const btVector3 axis = capsule.b - capsule.a;
    const btVector3 span = to - from;
    const btVector3 across = axis.cross(span);
    const float skew = across.length2();
    const float along = skew > 0 ? Clamp01((from - capsule.a).cross(span).dot(across) / skew) : 0;

    const btVector3 onObstacle = NearestOnSegment(capsule.a + axis * along, from, to);
    return {NearestOnSegment(onObstacle, capsule.a, capsule.b), onObstacle};
}

bool ProjectsInside(const btVector3& point, const Triangle& triangle) {
    for (size_t corner = 0; corner < 3; ++corner) {
        const btVector3& from = triangle.corners[corner];
        const btVector3& to = triangle.corners[(corner + 1) % 3];
        if ((to - from).cross(point - from).dot(triangle.normal) < 0) {
            return false;
        }
    }
    return !triangle.normal.isZero();
}

float HeightAbove(const btVector3& point, const Triangle& triangle) {
    return (point - triangle.corners[0]).dot(triangle.normal);
}

Proximity ProximityOf(const Nearest& nearest, float capsuleRadius, float obstacleRadius) {
    const btVector3 offset = nearest.onAxis - nearest.onObstacle;
    const float distance = offset.length();
    const btVector3 normal = distance > NO_LENGTH ? offset / distance : btVector3(0, 0, 0);
    return {distance - capsuleRadius - obstacleRadius, nearest.onObstacle + normal * obstacleRadius, normal};
}

Proximity MeasureTo(const Capsule& capsule, const Capsule& obstacle) {
    return ProximityOf(NearestToSegment(capsule, obstacle.a, obstacle.b), capsule.radius, obstacle.radius);
}

Proximity MeasureTo(const Capsule& capsule, const Triangle& triangle) {
    const float heightA = HeightAbove(capsule.a, triangle);
    const float heightB = HeightAbove(capsule.b, triangle);
    if (heightA * heightB < 0) {
        const btVector3 crossing = capsule.a.lerp(capsule.b, heightA / (heightA - heightB));
        if (ProjectsInside(crossing, triangle)) {
            return {-capsule.radius, crossing, {0, 0, 0}};
        }
    }

    const auto measureFace = [&](const btVector3& end, float height) {
        const btVector3 normal = height < 0 ? -triangle.normal : triangle.normal;
        return Proximity{std::abs(height) - capsule.radius, end - triangle.normal * height, normal};
    };
    const bool isANearer = std::abs(heightA) <= std::abs(heightB);
    const btVector3& nearerEnd = isANearer ? capsule.a : capsule.b;
    if (heightA * heightB >= 0 && ProjectsInside(nearerEnd, triangle)) {
        return measureFace(nearerEnd, isANearer ? heightA : heightB);
    }

    // The axis now comes nearest beside the triangle, or passes over an edge on its way down to the plane.
    Nearest nearest = NearestToSegment(capsule, triangle.corners[2], triangle.corners[0]);
    for (size_t corner = 0; corner < 2; ++corner) {
        const Nearest candidate = NearestToSegment(capsule, triangle.corners[corner], triangle.corners[corner + 1]);
        if (candidate.Distance2() < nearest.Distance2()) {
            nearest = candidate;
        }
    }
    return ProximityOf(nearest, capsule.radius, 0);
}

btVector3 ClampToBox(btVector3 localPoint, const Box& box) {
    localPoint.setMin(box.HalfSize());
    localPoint.setMax(-box.HalfSize());
    return localPoint;
}

bool IsSame(const btVector3& first, const btVector3& second) {
    return std::memcmp(&first, &second, 3 * sizeof(float)) == 0;
}

/// Whether the two ends are one point, to the bit.
bool IsSphere(const Capsule& capsule) {
    return IsSame(capsule.a, capsule.b);
}

bool IsFinite(const btVector3& point) {
    return std::isfinite(point.x() + point.y() + point.z());
}

/// How far along a segment, from `start` by `axis` in a box's frame, the distance to the box stops falling. Between
/// the places where the segment crosses the planes of the box's faces, each coordinate stays inside or outside the
/// box's span, so the distance squared is a quadratic there, convex along the whole segment: its slope is linear
/// within the span where it changes sign, and that span's zero is the answer.
float NearestAlongToBox(const btVector3& start, const btVector3& axis, const Box& box) {
    const auto slope = [&](float along) {
        const btVector3 point = start + axis * along;
        return (point - ClampToBox(point, box)).dot(axis);
    };
    // Written to stop at the start for numbers that are not finite as well.
    if (!(slope(0) < 0)) {
        return 0;
    }
    if (slope(1) < 0) {
        return 1;
    }

    std::array<float, 7> crossings{};
    std::size_t count = 0;
    for (int coordinate = 0; coordinate < 3; ++coordinate) {
        if (axis[coordinate] == 0) {
            continue;
        }
        for (const float face : {-box.HalfSize()[coordinate], box.HalfSize()[coordinate]}) {
            const float along = (face - start[coordinate]) / axis[coordinate];
            if (along > 0 && along < 1) {
                crossings[count++] = along;
            }
        }
    }
    crossings[count++] = 1;
    std::sort(crossings.begin(), crossings.begin() + static_cast<std::ptrdiff_t>(count));

    float low = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const float high = crossings[index];
        if (slope(high) < 0) {
            low = high;
            continue;
        }

        const btVector3 middle = start + axis * ((low + high) / 2);
        const btVector3 bound = ClampToBox(middle, box);
        float reach = 0;
        float steepness = 0;
        for (int coordinate = 0; coordinate < 3; ++coordinate) {
            if (middle[coordinate] != bound[coordinate]) {
                reach += (bound[coordinate] - start[coordinate]) * axis[coordinate];
                steepness += axis[coordinate] * axis[coordinate];
            }
        }
        return steepness > 0 ? std::clamp(reach / steepness, low, high) : low;
    }
    return 1;
}

/// Whether each of the first three lanes is finite.
bool AreFinite(Floats4 lanes) {
    const Ints4 finite = (__builtin_bit_cast(Ints4, lanes) & 0x7fffffff) < 0x7f800000;
    return (finite[0] & finite[1] & finite[2]) != 0;
}

/// What the identity's product gives a vector of finite parts, to the bit. Each row's sum adds to the vector's own part
/// the other two times zero, zeros that take their signs: a part that is not zero comes out as it is, and a zero comes
/// out negative only where every part's sign is. Adding a zero of that sign to every part gives just that.
Floats4 TurnedByIdentity(Floats4 lanes) {
    const Ints4 bits = __builtin_bit_cast(Ints4, lanes);
    // Each of the first three lanes ands its own part's bits with the other two's.
    const Ints4 signs = bits & __builtin_shufflevector(bits, bits, 1, 2, 0, 3) &
                        __builtin_shufflevector(bits, bits, 2, 0, 1, 3) & std::numeric_limits<std::int32_t>::min();
    return lanes + __builtin_bit_cast(Floats4, signs);
}

/// Each lane's `setMin` of the first by the second, as the library's: the second where it is smaller, else the first.
Floats4 Lowered(Floats4 lanes, Floats4 bound) {
    const Ints4 isLower = bound < lanes;
    return __builtin_bit_cast(Floats4, (__builtin_bit_cast(Ints4, bound) & isLower) |
                                           (__builtin_bit_cast(Ints4, lanes) & ~isLower));
}

/// Each lane's `setMax`, as the library's: the second where it is larger, else the first.
Floats4 Raised(Floats4 lanes, Floats4 bound) {
    const Ints4 isHigher = lanes < bound;
    return __builtin_bit_cast(Floats4, (__builtin_bit_cast(Ints4, bound) & isHigher) |
                                           (__builtin_bit_cast(Ints4, lanes) & ~isHigher));
}

/// The measurement of a capsule or a sphere against an unturned box, as level ground is, worked out side by side in
/// vector registers: float for float the operations that the measurement through the box's turn makes, of which the
/// turn's products give finite parts back as they are but for a zero's sign. False where a part is not finite, which
/// the whole products must take.
bool MeasureToUnturned(const Capsule& capsule, const Box& box, Proximity& measured) {
    const Floats4 origin = LanesOf(box.Pose().getOrigin());
    const Floats4 offset = LanesOf(capsule.a) - origin;
    if (!AreFinite(offset)) {
        return false;
    }
    const Floats4 start = TurnedByIdentity(offset);
    const Floats4 zero{};
    Floats4 onAxis;
    if (IsSphere(capsule)) {
        if (!std::isfinite(start[0] + start[1] + start[2])) {
            return false;
        }
        onAxis = start + zero;
    } else {
        const Floats4 endOffset = LanesOf(capsule.b) - origin;
        if (!AreFinite(endOffset)) {
            return false;
        }
        const Floats4 axis = TurnedByIdentity(endOffset) - start;
        onAxis = start + axis * NearestAlongToBox(VectorOf(start), VectorOf(axis), box);
        // Ends far apart may give an axis beyond every float.
        if (!AreFinite(onAxis)) {
            return false;
        }
    }

    // From a finite point on the axis and the finite half sizes of no sign of an unturned box, the nearest point on the
    // box, the way to it, the distance and so the normal and the point are finite as well: the way out is never longer
    // than the point's own coordinates, and a distance beyond every float gives a normal of zeros.
    const Floats4 halfSize = LanesOf(box.HalfSize());
    const Floats4 onBox = Raised(Lowered(onAxis, halfSize), -halfSize);
    const Floats4 away = onAxis - onBox;
    const Floats4 squares = away * away;
    const float distance = std::sqrt(squares[0] + squares[1] + squares[2]);
    const Floats4 normal = distance > NO_LENGTH ? away * (1.0f / distance) : zero;
    const Floats4 point = onBox + normal * 0.0f;
    measured = {distance - capsule.radius - 0.0f, VectorOf(TurnedByIdentity(point) + origin),
                VectorOf(TurnedByIdentity(normal))};
    return true;
}

/// Whether a centre offset so far up from an unturned box's origin lies above its top face, finitely.
bool IsOverTop(float offsetUp, float halfHeight) {
    // Each comparison fails for a number that is not one.
    return offsetUp > halfHeight && offsetUp <= std::numeric_limits<float>::max();
}

/// Whether an offset across from an unturned box's origin lies within the top face's span.
bool IsWithinTop(float offsetX, float offsetZ, const btVector3& halfSize) {
    return std::abs(offsetX) <= halfSize.x() && std::abs(offsetZ) <= halfSize.z();
}

/// What changes of a sphere's measurement over an unturned box's top face as the sphere moves up or down: its gap, and
/// the rise of its normal, straight up, which is zero where the centre is too near the face to give one.
struct OverTop {
    float gap;
    float rise;
};
OverTop MeasureUpTo(float offsetUp, float halfHeight, float radius) {
    const float height = offsetUp - halfHeight;
    const float distance = std::sqrt(height * height);
    return {distance - radius - 0.0f, distance > NO_LENGTH ? height * (1.0f / distance) : 0.0f};
}

/// The face's point under a centre offset so across from an unturned box's origin.
btVector3 PointOnTop(float offsetX, float offsetZ, const Box& box) {
    const btVector3& origin = box.Pose().getOrigin();
    return {offsetX + origin.x(), (box.HalfSize().y() + 0.0f) + origin.y(), offsetZ + origin.z()};
}

/// The measurement of a sphere whose centre lies above an unturned box's top face and within its span across, as
/// `MeasureToUnturned` works it out, float for float, with what it gives back as it is left out: the face's point under
/// the centre, straight up. The centre's offset from the box, finite and above the face, adds the identity's zeros
/// without a sign to every part; its parts across lie within the face and so are the nearest point's own. False where
/// the centre lies elsewhere or a part is not finite.
bool MeasureOverUnturnedTop(const Capsule& sphere, const Box& box, Proximity& measured) {
    const btVector3& origin = box.Pose().getOrigin();
    const float offsetX = sphere.a.x() - origin.x();
    const float offsetUp = sphere.a.y() - origin.y();
    const float offsetZ = sphere.a.z() - origin.z();
    if (!IsWithinTop(offsetX, offsetZ, box.HalfSize()) || !IsOverTop(offsetUp, box.HalfSize().y())) {
        return false;
    }
    const OverTop over = MeasureUpTo(offsetUp, box.HalfSize().y(), sphere.radius);
    measured = {over.gap, PointOnTop(offsetX, offsetZ, box), {0.0f, over.rise, 0.0f}};
    return true;
}

/// The box that a sphere moving straight down falls onto, where it is an unturned one.
const Box* FallingOnto(const Capsule& capsule, const btVector3& direction, const Convex& obstacle) {
    const auto* box = std::get_if<Box>(&obstacle);
    const bool isDown = direction.x() == 0 && direction.y() == -1 && direction.z() == 0;
    return box && isDown && IsSphere(capsule) && box->IsUnturned() ? box : nullptr;
}

Proximity MeasureThroughTurnTo(const Capsule& capsule, const Box& box) {
    const btVector3 start = box.Pose().invXform(capsule.a);
    // A sphere's axis, wherever it lies finitely in the box's frame, is exactly zero there.
    if (IsSphere(capsule) && IsFinite(start)) {
        // Nowhere along a zero axis does the distance fall: the search below stays at the start, which adding the
        // axis leaves as it is but for the sign of a zero.
        const btVector3 onAxis = start + btVector3(0, 0, 0);
        const Proximity local = ProximityOf({onAxis, ClampToBox(onAxis, box)}, capsule.radius, 0);
        return {local.gap, box.Pose() * local.point, box.Pose().getBasis() * local.normal};
    }
    const btVector3 axis = box.Pose().invXform(capsule.b) - start;

    const btVector3 onAxis = start + axis * NearestAlongToBox(start, axis, box);
    const Proximity local = ProximityOf({onAxis, ClampToBox(onAxis, box)}, capsule.radius, 0);
    return {local.gap, box.Pose() * local.point, box.Pose().getBasis() * local.normal};
}

Proximity MeasureTo(const Capsule& capsule, const Box& box) {
    Proximity measured;
    if (box.IsUnturned() && MeasureToUnturned(capsule, box, measured)) {
        return measured;
    }
    return MeasureThroughTurnTo(capsule, box);
}

/// Whether the capsule stays on one side of the triangle's plane without pressing on it: the usual case on a floor.
bool StaysClearOfPlane(const Capsule& capsule, const btVector3& direction, float distance, const Triangle& triangle) {
    const float heightA = HeightAbove(capsule.a, triangle);
    const float heightB = HeightAbove(capsule.b, triangle);
    if (heightA * heightB <= 0) {
        return false;
    }

    const float gap = std::min(std::abs(heightA), std::abs(heightB)) - capsule.radius;
    const float closing = direction.dot(triangle.normal) * (heightA > 0 ? -1.0f : 1.0f);
    return closing > GRAZING ? gap > closing * distance : gap > -10 * TOUCH_DISTANCE;
}

std::optional<Impact> CastRayAtBox(const btVector3& origin, const btVector3& direction, float maxDistance,
                                   const Box& box) {
    const btVector3 from = box.Pose().invXform(origin);
    if (ClampToBox(from, box) == from) {
        return std::nullopt;
    }

    // Cut to the far side of the box, so that an endless ray keeps its precision.
    const float length = std::min(maxDistance, from.length() + box.HalfSize().length());
    float fraction = 1;
    btVector3 normal;
    if (!btRayAabb(from, box.Pose().invXform(origin + direction * length), -box.HalfSize(), box.HalfSize(), fraction,
                   normal)) {
        return std::nullopt;
    }

    const btVector3 worldNormal = box.Pose().getBasis() * normal;
    const float distance = fraction * length;
    return Impact{distance, origin + direction * distance, worldNormal.dot(direction) > 0 ? -worldNormal : worldNormal};
}

/// Any of our convex shapes as the library's solver sees it.
class SupportShape final : public btConvexInternalShape {
public:
    SupportShape(const Convex& shape, const btVector3& origin) : m_Shape(shape), m_Origin(origin) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        const auto* capsule = std::get_if<Capsule>(&shape);
        m_collisionMargin = capsule ? capsule->radius : 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return std::visit([&](const auto& shape) { return Farthest(shape, direction); }, m_Shape) - m_Origin;
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        std::transform(directions, directions + count, vertices,
                       [this](const btVector3& direction) { return localGetSupportingVertexWithoutMargin(direction); });
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Support"; }

private:
    static btVector3 Farthest(const Capsule& capsule, const btVector3& direction) {
        return (capsule.b - capsule.a).dot(direction) > 0 ? capsule.b : capsule.a;
    }

    static btVector3 Farthest(const Box& box, const btVector3& direction) {
        const btVector3 local = direction * box.Pose().getBasis();
        const btVector3 signs(std::copysign(1.0f, local.x()), std::copysign(1.0f, local.y()),
                              std::copysign(1.0f, local.z()));
        return box.Pose() * (box.HalfSize() * signs);
    }

    static btVector3 Farthest(const Triangle& triangle, const btVector3& direction) {
        return std::ranges::max(triangle.corners, {}, [&](const btVector3& corner) { return corner.dot(direction); });
    }

    const Convex& m_Shape;
    btVector3 m_Origin;
};

/// Where a capsule moving along a direction comes to touch an obstacle between a distance where it was clear and one
/// where it is inside: the span is halved until the gap at its middle is within the touching distance, or else it
/// stops at the last place found clear.
[[gnu::cold, gnu::noinline]] Impact TouchBetween(const Capsule& capsule, const btVector3& direction, float clear,
                                                 float inside, const Convex& obstacle, const btVector3& lastNormal) {
    const auto* triangle = std::get_if<Triangle>(&obstacle);
    const auto impactAt = [&](float distance, const Proximity& proximity) {
        return Impact{distance, proximity.point, proximity.normal.isZero() ? lastNormal : proximity.normal,
                      triangle ? triangle->index : -1};
    };
    for (int halving = 0; halving < MAX_SWEEP_STEPS; ++halving) {
        const float middle = (clear + inside) / 2;
        const Proximity there = Measure(capsule.Moved(direction * middle), obstacle);
        if (there.gap > TOUCH_DISTANCE) {
            clear = middle;
        } else if (there.gap < 0) {
            inside = middle;
        } else {
            return impactAt(middle, there);
        }
    }
    return impactAt(clear, Measure(capsule.Moved(direction * clear), obstacle));
}

std::optional<Separation> SeparateIteratively(const Convex& first, const Convex& second) {
    // Solving near the origin keeps the precision on large maps.
    const btVector3 origin = BoundsOf(first).min;
    const SupportShape firstShape(first, origin);
    const SupportShape secondShape(second, origin);
    const btTransform& identity = btTransform::getIdentity();

    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(&firstShape, identity, &secondShape, identity, {0, 1, 0}, result)) {
        return std::nullopt;
    }
    return Separation{result.normal, -result.distance};
}

} // namespace

Proximity Measure(const Capsule& capsule, const Convex& obstacle) {
    return std::visit([&](const auto& shape) { return MeasureTo(capsule, shape); }, obstacle);
}

bool MeasureOverTop(const Capsule& sphere, const Box& box, Proximity& measured) {
    return box.IsUnturned() && IsSphere(sphere) && MeasureOverUnturnedTop(sphere, box, measured);
}

bool MeasureUprightOverTop(const Capsule& capsule, const Box& box, Proximity& measured) {
    if (IsSphere(capsule)) {
        return MeasureOverTop(capsule, box, measured);
    }
    // The ends' parts across are the same floats, so the axis in the box's frame has only zeros across, and from an end
    // above the face a finite axis that does not fall leaves the distance rising from that end: the search along it
    // stays there, and what is left is the sphere's measurement but for the signs of zeros, which the sums wash out.
    const float lowerHeight = capsule.a.y() - box.Pose().getOrigin().y();
    const float upperHeight = capsule.b.y() - box.Pose().getOrigin().y();
    const float rise = upperHeight - lowerHeight;
    const bool isUpright = std::memcmp(&capsule.a[0], &capsule.b[0], sizeof(float)) == 0 &&
                           std::memcmp(&capsule.a[2], &capsule.b[2], sizeof(float)) == 0 && rise >= 0 &&
                           rise <= std::numeric_limits<float>::max();
    return isUpright && box.IsUnturned() &&
           MeasureOverUnturnedTop(Capsule{capsule.a, capsule.a, capsule.radius}, box, measured);
}

Proximity MeasureThroughTurn(const Capsule& capsule, const Box& box) {
    return MeasureThroughTurnTo(capsule, box);
}

std::optional<Impact> Sweep(const Capsule& capsule, const btVector3& direction, float maxDistance,
                            const Convex& obstacle, const Measured* known) {
    const auto* triangle = std::get_if<Triangle>(&obstacle);
    if (triangle && StaysClearOfPlane(capsule, direction, maxDistance, *triangle)) {
        return std::nullopt;
    }

    // The gap is convex in the distance travelled, so Newton's steps close it without overshooting while each
    // measurement's normal is the gap's slope. Where two features of an obstacle lie nearly as near, far from the
    // origin, the normal can be the other's: a step at a shallow closing then passes the surface, and is taken back.
    const Capsule start = capsule.Moved(direction * 0.0f);
    const Proximity atStart = known && IsSame(start, known->capsule) ? known->proximity : Measure(start, obstacle);
    FirstStep first = SweepFirstStep(direction, atStart);
    if (first.ends) {
        if (first.impact && triangle) {
            first.impact->triangle = triangle->index;
        }
        return first.impact;
    }

    float distance = atStart.gap / first.closing;
    btVector3 lastNormal = first.normal;
    if (distance > maxDistance) {
        return std::nullopt;
    }
    // A sphere falling onto an unturned box, as a character's ground test does onto a floor, is measured after its
    // first step in the short form while it stays over the top face.
    const Box* ground = FallingOnto(capsule, direction, obstacle);
    for (int step = 1; step < MAX_SWEEP_STEPS; ++step) {
        const Capsule moved = capsule.Moved(direction * distance);
        Proximity proximity;
        if (!ground || !MeasureOverUnturnedTop(moved, *ground, proximity)) {
            proximity = Measure(moved, obstacle);
        }
        const btVector3 normal = proximity.normal.isZero() ? lastNormal : proximity.normal;
        const float closing = -direction.dot(normal);
        if (closing <= GRAZING) {
            return std::nullopt;
        }
        if (proximity.gap <= TOUCH_DISTANCE || step == MAX_SWEEP_STEPS - 1) {
            // Every step before this one ended clear of the obstacle, the start too.
            if (proximity.gap < -TOUCH_DISTANCE) [[unlikely]] {
                return TouchBetween(capsule, direction, 0, distance, obstacle, normal);
            }
            return Impact{distance, proximity.point, normal, triangle ? triangle->index : -1};
        }

        distance += proximity.gap / closing;
        lastNormal = normal;
        if (distance > maxDistance) {
            break;
        }
    }
    return std::nullopt;
}

namespace {

/// How a sphere's fall straight down over an unturned box's top face ends: declined to the whole sweep, clear of the
/// face within the reach, or met at a distance with a normal.
struct Fall {
    enum class Ends : std::uint8_t {
        Declined,
        Clear,
        Met
    };
    Ends ends;
    float distance;
    /// The normal's parts, kept as floats so that the falls kept begin as zeros without being made.
    std::array<float, 3> normal;
};

/// The fall of a centre at a height, within the span across of an unturned box's top face, onto it: the sweep's steps
/// read nothing else, so two falls of the same five floats end alike but for the point on the face.
Fall FallOverTop(float height, float originHeight, float halfHeight, float radius, float maxDistance) {
    constexpr Fall DECLINED{Fall::Ends::Declined, 0, {}};
    constexpr Fall CLEAR{Fall::Ends::Clear, 0, {}};
    if (!IsOverTop(height - originHeight, halfHeight)) {
        return DECLINED;
    }
    // The sweep's start is the sphere moved by the direction times zero, and each step's place the sphere moved by it
    // times a finite distance: up, the start adds a negative zero, which leaves the height as it is, and a step takes
    // the distance away.
    const OverTop atStart = MeasureUpTo(height - originHeight, halfHeight, radius);
    // A cast reports a sphere that starts this far in at its start, against its direction.
    if (atStart.gap < -TOUCH_DISTANCE) {
        return DECLINED;
    }
    // The normal is straight up, or where the measurement has none, against the direction, whose closing is one: the
    // closing is the normal's rise, the direction's parts across taking the normal's zeros.
    const btVector3 AGAINST{-0.0f, 1, -0.0f};
    btVector3 normal = atStart.rise != 0 ? btVector3(0.0f, atStart.rise, 0.0f) : AGAINST;
    if (normal.y() <= GRAZING) {
        return CLEAR;
    }
    if (atStart.gap <= TOUCH_DISTANCE) {
        return {Fall::Ends::Met, 0, {normal.x(), normal.y(), normal.z()}};
    }

    float distance = atStart.gap / normal.y();
    if (distance > maxDistance) {
        return CLEAR;
    }
    for (int step = 1; step < MAX_SWEEP_STEPS; ++step) {
        const float offsetUp = (height - distance) - originHeight;
        // A sphere that falls past the face's plane, or so far that the steps' places are no longer finite, is swept
        // the whole way.
        if (!std::isfinite(distance) || !IsOverTop(offsetUp, halfHeight)) {
            return DECLINED;
        }
        const OverTop there = MeasureUpTo(offsetUp, halfHeight, radius);
        if (there.rise != 0) {
            normal = btVector3(0.0f, there.rise, 0.0f);
        }
        if (normal.y() <= GRAZING) {
            return CLEAR;
        }
        if (there.gap <= TOUCH_DISTANCE || step == MAX_SWEEP_STEPS - 1) {
            // One that ends inside is taken back by halving the span, which the sweep does.
            if (there.gap < -TOUCH_DISTANCE) {
                return DECLINED;
            }
            return {Fall::Ends::Met, distance, {normal.x(), normal.y(), normal.z()}};
        }
        distance += there.gap / normal.y();
        if (distance > maxDistance) {
            break;
        }
    }
    return CLEAR;
}

/// The falls lately worked out, by the bits of the five floats that decide them: characters standing or walking on
/// level ground test it from the same heights frame after frame. A fall is kept in the one place its floats' bits lead
/// to, in place of the one there before. Each thread keeps its own.
class FallMemo {
public:
    Fall Of(float height, float originHeight, float halfHeight, float radius, float maxDistance) {
        Key key;
        std::memcpy(&key[0], &height, sizeof(float));
        std::memcpy(&key[1], &originHeight, sizeof(float));
        std::memcpy(&key[2], &halfHeight, sizeof(float));
        std::memcpy(&key[3], &radius, sizeof(float));
        std::memcpy(&key[4], &maxDistance, sizeof(float));
        Entry& entry = m_Entries[PlaceOf(key)];
        if (entry.key != key) {
            entry = {key, FallOverTop(height, originHeight, halfHeight, radius, maxDistance)};
        }
        return entry.fall;
    }

private:
    using Key = std::array<std::uint32_t, 5>;
    struct Entry {
        Key key;
        Fall fall;
    };
    static constexpr std::size_t PLACE_BITS = 5;

    static std::size_t PlaceOf(const Key& key) {
        // Casts from one place differ from those of another in their heights' low bits, and from one character to the
        // next in their radii: the place mixes those two alone.
        return ((key[0] ^ key[3]) * 0x9e3779b1u) >> (32 - PLACE_BITS);
    }

    /// Zeros to begin with, which is true of every place: a centre at its box's own height of no size lies not over
    /// the top face, and the fall of five zeros is declined.
    std::array<Entry, std::size_t{1} << PLACE_BITS> m_Entries{};
};

/// The library is loaded as the program starts, so that each thread's memo lies at a fixed offset, read without asking
/// the loader where.
[[gnu::tls_model("initial-exec")]] thread_local FallMemo t_Falls;

/// The point on an unturned box's top face straight under a sphere's centre, as a fall that `FallOntoTop` takes meets
/// it: false, with no point, where the capsule is no sphere, the box is turned or the centre lies beyond the face's
/// span across. Two falls that it takes, of the same heights, radius and reach onto the same box, end alike but for it.
bool PointOnTopUnder(const Capsule& sphere, const Box& box, btVector3& point) {
    if (!IsSphere(sphere) || !box.IsUnturned()) {
        return false;
    }
    // Across, the sweep's start and each step add a zero without a sign.
    const btVector3& origin = box.Pose().getOrigin();
    const float offsetX = (sphere.a.x() + 0.0f) - origin.x();
    const float offsetZ = (sphere.a.z() + 0.0f) - origin.z();
    if (!IsWithinTop(offsetX, offsetZ, box.HalfSize())) {
        return false;
    }
    point = PointOnTop(offsetX, offsetZ, box);
    return true;
}

} // namespace

bool FallOntoTop(const Capsule& sphere, const Box& box, float maxDistance, std::optional<Impact>& impact) {
    btVector3 point;
    if (!PointOnTopUnder(sphere, box, point)) {
        return false;
    }
    const btVector3& origin = box.Pose().getOrigin();
    const Fall fall = t_Falls.Of(sphere.a.y(), origin.y(), box.HalfSize().y(), sphere.radius, maxDistance);
    switch (fall.ends) {
    case Fall::Ends::Declined:
        return false;
    case Fall::Ends::Clear:
        impact.reset();
        return true;
    case Fall::Ends::Met:
        impact = Impact{fall.distance, point, btVector3(fall.normal[0], fall.normal[1], fall.normal[2])};
        return true;
    }
    return false;
}

std::optional<Impact> CastRay(const btVector3& origin, const btVector3& direction, float maxDistance,
                              const Convex& obstacle) {
    if (const auto* box = std::get_if<Box>(&obstacle)) {
        return CastRayAtBox(origin, direction, maxDistance, *box);
    }

    const Capsule tip{origin, origin, 0};
    return Measure(tip, obstacle).gap < 0 ? std::nullopt : Sweep(tip, direction, maxDistance, obstacle);
}

bool Overlap(const Convex& first, const Convex& second) {
    if (const auto* capsule = std::get_if<Capsule>(&first)) {
        return Measure(*capsule, second).gap <= 0;
    }
    if (const auto* capsule = std::get_if<Capsule>(&second)) {
        return Measure(*capsule, first).gap <= 0;
    }

    const btVector3 origin = BoundsOf(first).min;
    const SupportShape firstShape(first, origin);
    const SupportShape secondShape(second, origin);
    const btTransform& identity = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    btGjkEpaSolver2::Distance(&firstShape, identity, &secondShape, identity, {0, 1, 0}, result);
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

std::optional<Separation> Separate(const Convex& first, const Convex& second) {
    const auto* capsule = std::get_if<Capsule>(&first);
    if (!capsule) {
        return SeparateIteratively(first, second);
    }
    return Separate(*capsule, second, Measure(*capsule, second));
}

std::optional<Separation> Separate(const Capsule& capsule, const Convex& second, const Proximity& proximity) {
    if (const MeasuredSeparation measured = SeparationOf(proximity); measured.isKnown) {
        return measured.separation;
    }

    if (const auto* other = std::get_if<Capsule>(&second)) {
        // The axes meet: any direction across both is as short as another.
        const btVector3 axis = capsule.b - capsule.a;
        btVector3 across = axis.cross(other->b - other->a);
        if (across.fuzzyZero()) {
            const btVector3 sharedAxis = axis.fuzzyZero() ? other->b - other->a : axis;
            btVector3 unused;
            btPlaneSpace1(sharedAxis.fuzzyZero() ? btVector3(0, 1, 0) : sharedAxis.normalized(), across, unused);
        }
        return Separation{across.normalized(), -proximity.gap};
    }
    return SeparateIteratively(capsule, second);
}

} // namespace Engine::Geometry
