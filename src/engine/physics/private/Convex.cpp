/*
 * Works out the world-space boxes that enclose convex shapes, and the facts a shape fixes when it
 * is made: whether a box is unturned, and a triangle's unit normal. Both are stored in the shape,
 * while bounds are computed afresh at each call.
 */
#include "engine/physics/private/Convex.h"

#include <LinearMath/btAabbUtil2.h>

#include <cstring>
#include <limits>
#include <span>

namespace Engine::Geometry {
namespace {
// Needs at least one point, since the first one seeds both corners.
Aabb Enclose(std::span<const btVector3> points) {
    Aabb bounds{points.front(), points.front()};
    for (const btVector3& point : points.subspan(1)) {
        bounds.min.setMin(point);
        bounds.max.setMax(point);
    }
    return bounds;
}

/// Whether a basis holds the world's axes, to the bit: each float of its rows one or a positive zero.
bool HoldsWorldAxes(const btMatrix3x3& basis) {
    static constexpr float AXES[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    static_assert(sizeof(btMatrix3x3) == sizeof(AXES));
    // A negative zero or a stray fourth float fails the comparison, and the box then counts as
    // turned.
    return std::memcmp(&basis[0], AXES, sizeof(AXES)) == 0;
}

/// Fails for a number that is not one, too.
bool IsFiniteWithoutSign(float halfSize) {
    return halfSize >= 0 && halfSize <= std::numeric_limits<float>::max();
}

} // namespace

Box::Box(const btTransform& pose, const btVector3& halfSize)
    : m_Pose(pose), m_HalfSize(halfSize),
      m_IsUnturned(HoldsWorldAxes(pose.getBasis()) && IsFiniteWithoutSign(halfSize.x()) &&
                   IsFiniteWithoutSign(halfSize.y()) && IsFiniteWithoutSign(halfSize.z())) {}

Triangle Triangle::Through(const btVector3& a, const btVector3& b, const btVector3& c, int index) {
    // Corners (0,0,0), (2,0,0), (0,2,0) give (0,0,4), so the normal is (0,0,1); swapping two
    // corners flips it.
    const btVector3 area = (b - a).cross(c - a);
    const float length = area.length();
    return {{a, b, c}, length > 0 ? area / length : btVector3(0, 0, 0), index};
}

Aabb BoundsOf(const Convex& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) {
        return BoundsOf(*capsule);
    }
    if (const auto* triangle = std::get_if<Triangle>(&shape)) {
        return Enclose(triangle->corners);
    }

    // Only a box is left here; another alternative in the variant would throw.
    const Box& box = std::get<Box>(shape);
    Aabb bounds;
    btTransformAabb(box.HalfSize(), 0, box.Pose(), bounds.min, bounds.max);
    return bounds;
}

} // namespace Engine::Geometry
