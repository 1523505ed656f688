#pragma once

#include "engine/math/Floats4.h"

#include <LinearMath/btTransform.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <variant>

// World-space shapes for the narrow phase.
namespace Engine::Geometry {
/// A vector's four floats side by side, the last as the vector keeps it.
inline Floats4 LanesOf(const btVector3& vector) {
    Floats4 lanes;
    std::memcpy(&lanes, &vector, sizeof(lanes));
    return lanes;
}

/// The first three lanes, the fourth float zero.
inline btVector3 VectorOf(Floats4 lanes) {
    lanes[3] = 0;
    btVector3 vector;
    std::memcpy(&vector, &lanes, sizeof(lanes));
    return vector;
}

struct Aabb {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};

    /// True as well when either holds a number that is not finite, as the library's test of two boxes.
    bool Touches(const Aabb& other) const {
        return !(min.x() > other.max.x() || max.x() < other.min.x() || min.z() > other.max.z() ||
                 max.z() < other.min.z() || min.y() > other.max.y() || max.y() < other.min.y());
    }
    /// False as well when either holds a number that is not finite.
    bool Contains(const Aabb& other) const {
        for (int axis = 0; axis < 3; ++axis) {
            if (!(min[axis] <= other.min[axis] && other.max[axis] <= max[axis])) {
                return false;
            }
        }
        return true;
    }
    Aabb Grown(float margin) const {
        const btVector3 growth(margin, margin, margin);
        return {min - growth, max + growth};
    }
    /// The box that covers this one all along a movement.
    Aabb Swept(const btVector3& movement) const {
        Aabb bounds{min, min};
        for (const btVector3& point : {max, min + movement, max + movement}) {
            bounds.min.setMin(point);
            bounds.max.setMax(point);
        }
        return bounds;
    }
};

/// All points within `radius` of the segment. A sphere has both ends in one place; a ray's tip has no radius either.
struct Capsule {
    btVector3 a{0, 0, 0};
    btVector3 b{0, 0, 0};
    float radius = 0;

    Capsule Moved(const btVector3& offset) const { return {a + offset, b + offset, radius}; }
};

/// A box, which knows from the start whether it lies unturned: its pose's basis the world's axes to the bit, each float
/// of its rows one or a positive zero, and its half sizes finite and of no sign. Only such a box is measured in the
/// short forms that leave its turn out, as level ground is. A new pose or size makes a new box, so what a box knows of
/// itself cannot go stale.
class Box {
public:
    Box() : Box(btTransform::getIdentity(), {0, 0, 0}) {}
    Box(const btTransform& pose, const btVector3& halfSize);

    const btTransform& Pose() const { return m_Pose; }
    const btVector3& HalfSize() const { return m_HalfSize; }
    /// Inline: every measurement of a box and every ground test asks it first.
    bool IsUnturned() const { return m_IsUnturned; }

private:
    btTransform m_Pose;
    btVector3 m_HalfSize;
    bool m_IsUnturned;
};

/// Solid from both sides.
struct Triangle {
    std::array<btVector3, 3> corners;
    btVector3 normal;
    int index = -1;

    /// The normal is zero for a triangle without area.
    static Triangle Through(const btVector3& a, const btVector3& b, const btVector3& c, int index);
};

using Convex = std::variant<Capsule, Box, Triangle>;

Aabb BoundsOf(const Convex& shape);
/// The same for a capsule, without making a shape of it: a controller's move and a sphere's cast take it every time.
/// Worked out on all three parts side by side, as setting a box's corners to the lesser and the greater of the ends
/// and growing it gives them: each part the lower end's where the upper end's is neither less nor greater.
[[gnu::always_inline]] inline Aabb BoundsOf(const Capsule& capsule) {
    const Floats4 lower = LanesOf(capsule.a);
    const Floats4 upper = LanesOf(capsule.b);
    return {VectorOf((upper < lower ? upper : lower) - capsule.radius),
            VectorOf((lower < upper ? upper : lower) + capsule.radius)};
}

/// The box that covers the capsule all along a movement: what the capsule's bounds, swept, give.
inline Aabb SweptBounds(const Capsule& capsule, const btVector3& movement) {
    const btVector3 margin(capsule.radius, capsule.radius, capsule.radius);
    Aabb bounds{capsule.a, capsule.a};
    bounds.min.setMin(capsule.b);
    bounds.max.setMax(capsule.b);
    bounds.min -= margin;
    bounds.max += margin;
    const Aabb moved{bounds.min + movement, bounds.max + movement};
    bounds.min.setMin(moved.min);
    bounds.max.setMax(moved.max);
    return bounds;
}

/// The same for a sphere falling straight down, along (0, -1, 0) with zeros of no sign, by a distance of no sign, to
/// the bit: across, the movement is a zero, or not a number for an endless fall, either of which leaves the bounds as
/// they are; below, it takes the distance away from the bottom, unless that rounds to it.
inline Aabb FallingBounds(const Capsule& sphere, float distance) {
    const btVector3& center = sphere.a;
    const float bottom = center.y() - sphere.radius;
    const float fallen = bottom + -distance;
    return {{center.x() - sphere.radius, fallen < bottom ? fallen : bottom, center.z() - sphere.radius},
            {center.x() + sphere.radius, center.y() + sphere.radius, center.z() + sphere.radius}};
}

} // namespace Engine::Geometry
