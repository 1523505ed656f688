#include "engine/physics/private/NarrowPhase.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace Engine::Geometry {
namespace {
constexpr float NO_LENGTH = 1e-6f;
/// A movement whose cosine against a surface is below this runs along it.
constexpr float GRAZING = 1e-4f;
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
    localPoint.setMin(box.halfSize);
    localPoint.setMax(-box.halfSize);
    return localPoint;
}

bool IsSame(const btVector3& first, const btVector3& second) {
    return std::memcmp(&first, &second, 3 * sizeof(float)) == 0;
}

/// Whether the two ends are one point, to the bit.
bool IsSphere(const Capsule& capsule) {
    return IsSame(capsule.a, capsule.b);
}

/// To the bit.
bool IsSame(const Capsule& first, const Capsule& second) {
    return IsSame(first.a, second.a) && IsSame(first.b, second.b) &&
           std::memcmp(&first.radius, &second.radius, sizeof(float)) == 0;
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
        for (const float face : {-box.halfSize[coordinate], box.halfSize[coordinate]}) {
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

Proximity MeasureTo(const Capsule& capsule, const Box& box) {
    const btVector3 start = box.pose.invXform(capsule.a);
    // A sphere's axis, wherever it lies finitely in the box's frame, is exactly zero there.
    if (IsSphere(capsule) && IsFinite(start)) {
        // Nowhere along a zero axis does the distance fall: the search below stays at the start, which adding the
        // axis leaves as it is but for the sign of a zero.
        const btVector3 onAxis = start + btVector3(0, 0, 0);
        const Proximity local = ProximityOf({onAxis, ClampToBox(onAxis, box)}, capsule.radius, 0);
        return {local.gap, box.pose * local.point, box.pose.getBasis() * local.normal};
    }
    const btVector3 axis = box.pose.invXform(capsule.b) - start;

    const btVector3 onAxis = start + axis * NearestAlongToBox(start, axis, box);
    const Proximity local = ProximityOf({onAxis, ClampToBox(onAxis, box)}, capsule.radius, 0);
    return {local.gap, box.pose * local.point, box.pose.getBasis() * local.normal};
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
    const btVector3 from = box.pose.invXform(origin);
    if (ClampToBox(from, box) == from) {
        return std::nullopt;
    }

    // Cut to the far side of the box, so that an endless ray keeps its precision.
    const float length = std::min(maxDistance, from.length() + box.halfSize.length());
    float fraction = 1;
    btVector3 normal;
    if (!btRayAabb(from, box.pose.invXform(origin + direction * length), -box.halfSize, box.halfSize, fraction,
                   normal)) {
        return std::nullopt;
    }

    const btVector3 worldNormal = box.pose.getBasis() * normal;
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
        const btVector3 local = direction * box.pose.getBasis();
        const btVector3 signs(std::copysign(1.0f, local.x()), std::copysign(1.0f, local.y()),
                              std::copysign(1.0f, local.z()));
        return box.pose * (box.halfSize * signs);
    }

    static btVector3 Farthest(const Triangle& triangle, const btVector3& direction) {
        return std::ranges::max(triangle.corners, {}, [&](const btVector3& corner) { return corner.dot(direction); });
    }

    const Convex& m_Shape;
    btVector3 m_Origin;
};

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

/// The end of a capsule that leads it along a direction of its own axis, or of any for a sphere. Moving so, a capsule
/// that starts clear of an obstacle first meets it with the sphere around that end: the rest of it only passes
/// through where the capsule was.
std::optional<btVector3> LeadingEnd(const Capsule& capsule, const btVector3& direction) {
    const btVector3 axis = capsule.b - capsule.a;
    if (!axis.cross(direction).isZero()) {
        return std::nullopt;
    }
    return axis.dot(direction) > 0 ? capsule.b : capsule.a;
}

/// How far a point moving along a unit direction goes before it comes within `radius` of the segment: where a ray
/// enters a capsule. None for a point that starts within it, moves away or passes by. Solved in double precision,
/// whose quadratics keep their roots on the long edges of large floors.
std::optional<float> RayEntersCapsule(const btVector3& origin, const btVector3& direction, const btVector3& from,
                                      const btVector3& to, float radius) {
    struct Double3 {
        double x, y, z;
        Double3(const btVector3& vector) : x(vector.x()), y(vector.y()), z(vector.z()) {}
        Double3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
        Double3 operator-(const Double3& other) const { return {x - other.x, y - other.y, z - other.z}; }
        double Dot(const Double3& other) const { return x * other.x + y * other.y + z * other.z; }
    };
    const Double3 d(direction);
    const double dd = d.Dot(d);
    const double r2 = double(radius) * double(radius);
    const auto entersSphere = [&](const Double3& center) -> std::optional<float> {
        const Double3 m = Double3(origin) - center;
        const double b = m.Dot(d);
        const double c = m.Dot(m) - r2;
        const double discriminant = b * b - dd * c;
        if (c <= 0 || b >= 0 || discriminant < 0) {
            return std::nullopt;
        }
        return static_cast<float>((-b - std::sqrt(discriminant)) / dd);
    };

    const Double3 m = Double3(origin) - Double3(from);
    const Double3 n = Double3(to) - Double3(from);
    const double nn = n.Dot(n);
    const double md = m.Dot(n);
    const double nd = d.Dot(n);
    const double a = dd * nn - nd * nd;
    // Along the axis, or of no length: only the ends' spheres can be met.
    if (a <= 1e-12 * dd * nn || nn <= 0) {
        const auto first = entersSphere(from);
        const auto second = nn > 0 ? entersSphere(to) : std::nullopt;
        return first && second ? std::optional(std::min(*first, *second)) : first ? first : second;
    }

    // Entering the endless cylinder around the axis: a t² + 2 b t + c = 0, each side times the axis's length squared.
    const double b = nn * m.Dot(d) - nd * md;
    const double c = nn * (m.Dot(m) - r2) - md * md;
    const double discriminant = b * b - a * c;
    if (discriminant < 0) {
        return std::nullopt;
    }
    const double along = (-b - std::sqrt(discriminant)) / a;
    const double onAxis = md + along * nd;
    if (onAxis < 0 || (along < 0 && md < 0)) {
        return entersSphere(from);
    }
    if (onAxis > nn || (along < 0 && md > nn)) {
        return entersSphere(to);
    }
    return along < 0 ? std::nullopt : std::optional(static_cast<float>(along));
}

/// The impact of a sphere moving along a direction and meeting an obstacle after `distance`, at the nearest point
/// `onObstacle`; none if it only grazes it there.
std::optional<Impact> ImpactAt(const Capsule& sphere, const btVector3& direction, float distance,
                               const btVector3& onObstacle, float obstacleRadius, int triangle = -1) {
    const btVector3 offset = sphere.a + direction * distance - onObstacle;
    const float length = offset.length();
    const btVector3 normal = length > NO_LENGTH ? offset / length : -direction;
    if (-direction.dot(normal) <= GRAZING) {
        return std::nullopt;
    }
    return Impact{distance, onObstacle + normal * obstacleRadius, normal, triangle};
}

// Where a sphere that starts clear of an obstacle, by more than the touching distance, first touches it moving along
// a unit direction: a ray from its centre against the obstacle grown by its radius.

std::optional<Impact> SweepSphere(const Capsule& sphere, const btVector3& direction, float maxDistance,
                                  const Capsule& obstacle) {
    const auto distance =
        RayEntersCapsule(sphere.a, direction, obstacle.a, obstacle.b, sphere.radius + obstacle.radius);
    if (!distance || *distance > maxDistance) {
        return std::nullopt;
    }
    const btVector3 center = sphere.a + direction * *distance;
    return ImpactAt(sphere, direction, *distance, NearestOnSegment(center, obstacle.a, obstacle.b), obstacle.radius);
}

/// A triangle grown by a radius is a slab over its face and a capsule along each edge, which hold its sides.
std::optional<Impact> SweepSphere(const Capsule& sphere, const btVector3& direction, float maxDistance,
                                  const Triangle& triangle) {
    const float height = HeightAbove(sphere.a, triangle);
    const float closing = direction.dot(triangle.normal) * (height > 0 ? -1.0f : 1.0f);
    const bool isOutsideSlab = std::abs(height) > sphere.radius;
    if (!triangle.normal.isZero() && isOutsideSlab && !(closing > 0)) {
        // Its edges lie within the slab, which it never enters.
        return std::nullopt;
    }
    if (!triangle.normal.isZero() && isOutsideSlab) {
        const float distance = (std::abs(height) - sphere.radius) / closing;
        if (distance > maxDistance) {
            return std::nullopt;
        }
        const btVector3 center = sphere.a + direction * distance;
        if (ProjectsInside(center, triangle)) {
            return ImpactAt(sphere, direction, distance, center - triangle.normal * HeightAbove(center, triangle), 0,
                            triangle.index);
        }
    }

    std::optional<float> first;
    std::size_t edge = 0;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const auto distance = RayEntersCapsule(sphere.a, direction, triangle.corners[corner],
                                               triangle.corners[(corner + 1) % 3], sphere.radius);
        if (distance && (!first || *distance < *first)) {
            first = distance;
            edge = corner;
        }
    }
    if (!first || *first > maxDistance) {
        return std::nullopt;
    }
    const btVector3 center = sphere.a + direction * *first;
    return ImpactAt(sphere, direction, *first,
                    NearestOnSegment(center, triangle.corners[edge], triangle.corners[(edge + 1) % 3]), 0,
                    triangle.index);
}

/// In the box's frame: the box grown by the radius along its axes is entered through a face, where the grown box is
/// the rounded one, or beside an edge or a corner, where the rounded box is the capsules along the edges that meet
/// there.
std::optional<Impact> SweepSphere(const Capsule& sphere, const btVector3& direction, float maxDistance, const Box& box,
                                  bool checksStart = false) {
    const btVector3 start = box.pose.invXform(sphere.a);
    const btVector3 along = direction * box.pose.getBasis();
    const btVector3& half = box.halfSize;
    if (checksStart) {
        // The sphere's own measurement at the start, as a capsule of no length takes it, in the box's frame; one
        // clearly apart needs no more of it.
        const btVector3 nearest = ClampToBox(start, box);
        const float reach = sphere.radius + 2 * TOUCH_DISTANCE;
        const Proximity local = start.distance2(nearest) > reach * reach
                                    ? Proximity{BT_LARGE_FLOAT, nearest, {0, 0, 0}}
                                    : ProximityOf({start, nearest}, sphere.radius, 0);
        if (local.gap <= TOUCH_DISTANCE) {
            const btVector3 normal = local.normal.isZero() ? -direction : box.pose.getBasis() * local.normal;
            if (-direction.dot(normal) <= GRAZING) {
                return std::nullopt;
            }
            return Impact{0, box.pose * nearest, normal};
        }
    }
    float enter = -BT_LARGE_FLOAT;
    float leave = BT_LARGE_FLOAT;
    int enterAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = std::abs(along[axis]);
        // Measured toward the face that the movement approaches.
        const float from = along[axis] < 0 ? start[axis] : -start[axis];
        if (speed == 0) {
            if (std::abs(start[axis]) - half[axis] > sphere.radius) {
                return std::nullopt;
            }
            continue;
        }
        const float near = ((from - half[axis]) - sphere.radius) / speed;
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, ((from + half[axis]) + sphere.radius) / speed);
    }
    if (enter > leave || leave < 0 || enter > maxDistance) {
        return std::nullopt;
    }

    float distance = std::max(enter, 0.0f);
    const btVector3 entry = start + along * distance;
    btVector3 corner;
    int outside = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const bool isOut = std::abs(entry[axis]) > half[axis];
        outside += isOut ? 1 : 0;
        corner[axis] = std::copysign(half[axis], entry[axis]);
    }
    if (outside >= 2) {
        std::optional<float> first;
        for (int axis = 0; axis < 3; ++axis) {
            // Beside an edge, only the edge along the one axis inside the box's span; at a corner, all three.
            if (outside == 2 && std::abs(entry[axis]) > half[axis]) {
                continue;
            }
            btVector3 other = corner;
            other[axis] = -corner[axis];
            const auto met = RayEntersCapsule(start, along, corner, other, sphere.radius);
            if (met && (!first || *met < *first)) {
                first = met;
            }
        }
        if (!first || *first > maxDistance) {
            return std::nullopt;
        }
        distance = *first;
    } else if (enter >= 0) {
        // Through the face across the axis it entered by last: its normal is that axis, and the nearest point on the
        // box is the centre's own, held within the face.
        btVector3 normal(0, 0, 0);
        normal[enterAxis] = along[enterAxis] < 0 ? 1.0f : -1.0f;
        if (-along[enterAxis] * normal[enterAxis] <= GRAZING) {
            return std::nullopt;
        }
        const btVector3 onFace = ClampToBox(start + along * distance, box);
        return Impact{distance, box.pose * onFace, box.pose.getBasis().getColumn(enterAxis) * normal[enterAxis]};
    }

    const btVector3 center = start + along * distance;
    const Capsule local{start, start, sphere.radius};
    const auto impact = ImpactAt(local, along, distance, ClampToBox(center, box), 0);
    if (!impact) {
        return std::nullopt;
    }
    return Impact{distance, box.pose * impact->point, box.pose.getBasis() * impact->normal};
}
} // namespace

Proximity Measure(const Capsule& capsule, const Convex& obstacle) {
    return std::visit([&](const auto& shape) { return MeasureTo(capsule, shape); }, obstacle);
}

std::optional<Impact> SweepByAdvancing(const Capsule& capsule, const btVector3& direction, float maxDistance,
                                       const Convex& obstacle, const Measured* known) {
    const auto* triangle = std::get_if<Triangle>(&obstacle);
    if (triangle && StaysClearOfPlane(capsule, direction, maxDistance, *triangle)) {
        return std::nullopt;
    }

    // The gap is convex in the distance travelled, so Newton's steps close it without ever overshooting.
    float distance = 0;
    btVector3 lastNormal = -direction;
    for (int step = 0; step < MAX_SWEEP_STEPS; ++step) {
        const Capsule moved = capsule.Moved(direction * distance);
        const bool isKnown = step == 0 && known && IsSame(moved, known->capsule);
        const Proximity proximity = isKnown ? known->proximity : Measure(moved, obstacle);
        const btVector3 normal = proximity.normal.isZero() ? lastNormal : proximity.normal;
        const float closing = -direction.dot(normal);
        if (closing <= GRAZING) {
            return std::nullopt;
        }
        if (proximity.gap <= TOUCH_DISTANCE || step == MAX_SWEEP_STEPS - 1) {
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

std::optional<Impact> Sweep(const Capsule& capsule, const btVector3& direction, float maxDistance,
                            const Convex& obstacle, const Measured* known) {
    const std::optional<btVector3> leading = LeadingEnd(capsule, direction);
    if (!leading) {
        return SweepByAdvancing(capsule, direction, maxDistance, obstacle, known);
    }
    const auto* box = std::get_if<Box>(&obstacle);
    if (box && !known && IsSphere(capsule) && IsFinite(capsule.a)) {
        return SweepSphere(capsule, direction, maxDistance, *box, true);
    }
    const auto* triangle = std::get_if<Triangle>(&obstacle);
    if (triangle && StaysClearOfPlane(capsule, direction, maxDistance, *triangle)) {
        return std::nullopt;
    }

    // Pressing from the start, or sliding along or away, is told by the start's measurement as the search tells it.
    const bool isKnown = known && IsSame(capsule, known->capsule);
    const Proximity start = isKnown ? known->proximity : Measure(capsule, obstacle);
    const btVector3 normal = start.normal.isZero() ? -direction : start.normal;
    if (-direction.dot(normal) <= GRAZING) {
        return std::nullopt;
    }
    if (start.gap <= TOUCH_DISTANCE) {
        return Impact{0, start.point, normal, triangle ? triangle->index : -1};
    }

    const Capsule sphere{*leading, *leading, capsule.radius};
    return std::visit([&](const auto& shape) { return SweepSphere(sphere, direction, maxDistance, shape); }, obstacle);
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
    if (proximity.gap >= 0) {
        return std::nullopt;
    }
    if (!proximity.normal.isZero()) {
        return Separation{proximity.normal, -proximity.gap};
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
