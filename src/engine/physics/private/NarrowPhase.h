#pragma once

#include "engine/physics/private/Convex.h"

#include <cmath>
#include <cstring>
#include <optional>

// Tests between two convex shapes. Whatever involves a capsule is solved in closed form: the library's iterative
// solvers are too rough against large triangles to keep a character steady, and too slow for a crowd.
namespace Engine::Geometry {
/// Surfaces nearer than this touch.
constexpr float TOUCH_DISTANCE = 1e-4f;
/// A sweep that closes on a surface no faster than this, per unit of its way, slides along it.
constexpr float GRAZING = 1e-4f;

/// How a capsule stands to an obstacle.
struct Proximity {
    float gap;        ///< Between the surfaces; negative when they overlap.
    btVector3 point;  ///< On the obstacle.
    btVector3 normal; ///< From the obstacle to the capsule; zero when the capsule's very axis is in the obstacle.
};

struct Impact {
    float distance;
    btVector3 point;
    btVector3 normal;
    int triangle = -1;
};

/// The shortest move that takes the first shape out of the second.
struct Separation {
    btVector3 direction;
    float distance;
};

Proximity Measure(const Capsule& capsule, const Convex& obstacle);
/// The same for a box, taken through the whole of its pose's turn even where it has none: what the measurement of an
/// unturned box must give, to the bit.
Proximity MeasureThroughTurn(const Capsule& capsule, const Box& box);

/// The measurement of a sphere, a capsule whose ends are one point, above an unturned box's top face and within its
/// span across, as `Measure` makes it, to the bit, in a short form that sweeps falling onto a floor use. False,
/// measuring nothing, for any other capsule, box or place.
bool MeasureOverTop(const Capsule& sphere, const Box& box, Proximity& measured);
/// The same for an upright capsule, its upper end straight above its lower one, whose lower end lies so: its
/// measurement is that end's as a sphere's, to the bit. A resting controller's move asks it of the ground it knows.
bool MeasureUprightOverTop(const Capsule& capsule, const Box& box, Proximity& measured);
/// Whether the capsule is upright, its ends' parts across the same floats, with its lower end within the span across
/// of an unturned box's top face, as `MeasureUprightOverTop` finds them. Where it measures one capsule, it measures any
/// other for which this holds and whose ends are at the same heights alike, but for the point on the face.
/// Inline: a controller carried over its ground asks it at every move.
inline bool LiesUprightWithinTop(const Capsule& capsule, const Box& box) {
    // The comparisons of MeasureOverUnturnedTop, of the same differences.
    const btVector3& origin = box.Pose().getOrigin();
    return std::memcmp(&capsule.a[0], &capsule.b[0], sizeof(float)) == 0 &&
           std::memcmp(&capsule.a[2], &capsule.b[2], sizeof(float)) == 0 &&
           std::abs(capsule.a.x() - origin.x()) <= box.HalfSize().x() &&
           std::abs(capsule.a.z() - origin.z()) <= box.HalfSize().z();
}

/// Where a sphere falling straight down, along (0, -1, 0) with zeros of no sign, first presses on an unturned box from
/// above its top face and within its span across, as `Sweep` finds it, to the bit, and as a cast at the box alone does:
/// over the face only the height changes, so each of the sweep's steps is worked out on the height alone. False,
/// finding nothing, for any other capsule, box or place, for a sphere that starts deeper in the box than the touching
/// distance, which a cast reports at its start, and where a step would leave the face's reach or end inside the box.
/// Each thread keeps the falls it lately worked out by the floats that decide them, and works out the point alone of a
/// fall kept.
bool FallOntoTop(const Capsule& sphere, const Box& box, float maxDistance, std::optional<Impact>& impact);

/// A measurement of a capsule against an obstacle, made already.
struct Measured {
    const Capsule& capsule;
    const Proximity& proximity;
};

/// Where a capsule moving along a unit direction first presses on the obstacle. One that touches it from the start
/// hits at distance 0 if it moves inwards, and not at all if it slides along or moves away. A measurement of the
/// obstacle that is `known` stands for the sweep's own where the capsule it measured is, to the bit, the one swept.
std::optional<Impact> Sweep(const Capsule& capsule, const btVector3& direction, float maxDistance,
                            const Convex& obstacle, const Measured* known = nullptr);

/// What a sweep's first step makes of a measurement of the capsule where it starts: whether the sweep ends there, and
/// its hit if so, at the start. It ends on a hit where the capsule touches the obstacle and moves into it, and on none
/// where it moves along or away; otherwise the sweep goes on from the step's normal and closing speed. The hit names
/// no triangle: `Sweep` names its own. A mover asks it of each obstacle other than a triangle (which a sweep first
/// tests against its plane) that its recovery measured. Inline: that is on every step of a move.
struct FirstStep {
    bool ends;
    std::optional<Impact> impact;
    btVector3 normal;
    float closing;
};
inline FirstStep SweepFirstStep(const btVector3& direction, const Proximity& atStart) {
    const btVector3 normal = atStart.normal.isZero() ? -direction : atStart.normal;
    const float closing = -direction.dot(normal);
    if (closing <= GRAZING) {
        return {true, std::nullopt, normal, closing};
    }
    if (atStart.gap <= TOUCH_DISTANCE) {
        return {true, Impact{0, atStart.point, normal}, normal, closing};
    }
    return {false, std::nullopt, normal, closing};
}

/// What a measurement alone tells of the shortest move out of the obstacle: that none is needed where the capsule
/// only touches it or is clear, and the move along the measured normal by the depth where it has one. Where the
/// capsule's very axis is in the obstacle the measurement has no normal and tells nothing: `Separate` finds the move.
/// Inline: a mover's recovery asks it of every obstacle on every push.
struct MeasuredSeparation {
    bool isKnown;
    std::optional<Separation> separation;
};
inline MeasuredSeparation SeparationOf(const Proximity& proximity) {
    if (proximity.gap >= 0) {
        return {true, std::nullopt};
    }
    if (!proximity.normal.isZero()) {
        return {true, Separation{proximity.normal, -proximity.gap}};
    }
    return {false, std::nullopt};
}

/// To the bit. Inline: a mover asks it on every step.
inline bool IsSame(const Capsule& first, const Capsule& second) {
    return std::memcmp(&first.a, &second.a, 3 * sizeof(float)) == 0 &&
           std::memcmp(&first.b, &second.b, 3 * sizeof(float)) == 0 &&
           std::memcmp(&first.radius, &second.radius, sizeof(float)) == 0;
}

/// A ray does not hit a shape that it starts in.
std::optional<Impact> CastRay(const btVector3& origin, const btVector3& direction, float maxDistance,
                              const Convex& obstacle);

bool Overlap(const Convex& first, const Convex& second);
std::optional<Separation> Separate(const Convex& first, const Convex& second);
/// The same for a capsule, from its measurement against the second shape.
std::optional<Separation> Separate(const Capsule& capsule, const Convex& second, const Proximity& proximity);

} // namespace Engine::Geometry
