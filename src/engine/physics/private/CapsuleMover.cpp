#include "engine/physics/private/CapsuleMover.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Engine::Geometry {
namespace {
constexpr int MAX_SLIDES = 6;
constexpr int MAX_RECOVERY_PUSHES = 4;
constexpr float SHORTEST_MOVE = 1e-5f;
/// Rounding leaves a resting capsule this near to, or this deep in, what it rests on.
constexpr float RESTING_TOLERANCE = 1e-3f;

/// What the last recovery measured of its obstacles, in their order, before it pushed, and where.
struct RecoveryMeasures {
    Capsule at;
    std::vector<Proximity> proximities;
};

RecoveryMeasures& LastRecovery() {
    // Room for as many obstacles as the character controller's lists hold from the start.
    constexpr std::size_t PROXIMITIES_ROOM = 512;
    static RecoveryMeasures last = [] {
        RecoveryMeasures measures;
        measures.proximities.reserve(PROXIMITIES_ROOM);
        return measures;
    }();
    return last;
}

btVector3 Flattened(const btVector3& vector) {
    return {vector.x(), 0, vector.z()};
}

btVector3 AlongPlane(const btVector3& motion, const btVector3& normal) {
    return motion - normal * motion.dot(normal);
}

/// The upward part of the flattest face at a contact. On a ledge's edge that is the tread, however the capsule leans
/// on it.
float FlatnessAt(const Proximity& contact, const Convex& obstacle) {
    if (const auto* triangle = std::get_if<Triangle>(&obstacle)) {
        return std::abs(triangle->normal.y());
    }

    const auto* box = std::get_if<Box>(&obstacle);
    if (!box) {
        return contact.normal.y();
    }

    const btVector3 local = box->Pose().invXform(contact.point);
    float flatness = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(local[axis]) >= box->HalfSize()[axis] - RESTING_TOLERANCE) {
            flatness = std::max(flatness, box->Pose().getBasis()[1][axis] * std::copysign(1.0f, local[axis]));
        }
    }
    return flatness;
}

} // namespace

Aabb CapsuleMover::Reach(const Capsule& capsule, Limits limits, const btVector3& motion) {
    return Reach(BoundsOf(capsule), limits, motion);
}

CapsuleMover::Reaching CapsuleMover::ReachingOf(Limits limits, const btVector3& motion) {
    // Sliding turns a motion to any side, and following a slope adds height to it.
    constexpr float steepestClimbCosine = 0.1f;
    const float horizontal = Flattened(motion).length();
    return {horizontal + std::abs(motion.y()) + RESTING_TOLERANCE,
            horizontal / std::max(limits.slopeCosine, steepestClimbCosine) + limits.stepHeight};
}

bool CapsuleMover::IsFall(const btVector3& motion) {
    // A rise, or a walk as long as the shortest move, goes elsewhere, and a fall shorter than that meets nothing and
    // lands nowhere.
    return motion.y() < 0 && Flattened(motion).length() < SHORTEST_MOVE &&
           !(btVector3(0, motion.y(), 0).length() < SHORTEST_MOVE);
}

bool CapsuleMover::StaysOn(const Capsule& capsule, Limits limits, const Box& box, const btVector3& motion) {
    if (!IsFall(motion)) {
        return false;
    }
    // As the recovery measures the capsule, moved by none of its offset.
    Proximity atStart;
    if (!MeasureUprightOverTop(capsule.Moved({0, 0, 0}), box, atStart)) {
        return false;
    }
    // The recovery pushes nowhere, and the fall, whose sweep starts at that very capsule, takes its measurement: it
    // hits the box at once, on ground that can be stood on.
    const MeasuredSeparation separation = SeparationOf(atStart);
    if (!separation.isKnown || (separation.separation && separation.separation->distance > RESTING_TOLERANCE)) {
        return false;
    }
    const btVector3 fall(0, motion.y(), 0);
    const FirstStep step = SweepFirstStep(fall / fall.length(), atStart);
    return step.ends && step.impact && step.impact->normal.y() >= WalkableCosine(limits);
}

void CapsuleMover::Recover() {
    RecoveryMeasures& measures = LastRecovery();
    measures.proximities.clear();
    for (int push = 0; push < MAX_RECOVERY_PUSHES; ++push) {
        Separation deepest{{0, 0, 0}, RESTING_TOLERANCE};
        const Capsule current = Current();
        if (push == 0) {
            measures.at = current;
        }
        for (const Convex& obstacle : m_Obstacles) {
            const Proximity proximity = Measure(current, obstacle);
            if (push == 0) {
                measures.proximities.push_back(proximity);
            }
            // Only where the measurement leaves the separation unknown is it worked out.
            const MeasuredSeparation measured = SeparationOf(proximity);
            const auto separation = measured.isKnown ? measured.separation : Separate(current, obstacle, proximity);
            if (separation && separation->distance > deepest.distance) {
                deepest = *separation;
            }
        }
        if (deepest.direction.isZero()) {
            return;
        }

        // Straight up out of the ground, so that a character placed on a slope keeps its spot.
        const bool isGround = deepest.direction.y() >= m_Limits.slopeCosine;
        m_Offset += isGround ? btVector3(0, std::min(deepest.distance / deepest.direction.y(), 2 * deepest.distance), 0)
                             : deepest.direction * deepest.distance;
    }
}

void CapsuleMover::ReuseRecoveryMeasures(std::span<const int> sources) {
    m_Sources = sources;
}

void CapsuleMover::GoOnAmong(std::span<const Convex> obstacles, std::span<const int> sources) {
    m_Obstacles = obstacles;
    m_Sources = sources;
    // A zero of either sign: from the start, as a mover made where the recovery left the capsule starts.
    m_Offset = {0, 0, 0};
}

void CapsuleMover::Move(const btVector3& motion) {
    if (motion.y() > 0) {
        MoveVertically(motion.y());
    }
    // A walk shorter than the shortest move goes nowhere and meets nothing.
    const btVector3 horizontal = Flattened(motion);
    if (!(horizontal.length() < SHORTEST_MOVE)) {
        WalkOrStep(horizontal);
    }
    if (motion.y() < 0) {
        MoveVertically(motion.y());
    }
}

std::optional<Impact> CapsuleMover::Advance(btVector3& motion) {
    const float length = motion.length();
    if (length < SHORTEST_MOVE) {
        return std::nullopt;
    }

    const btVector3 direction = motion / length;
    const Capsule capsule = Current();
    std::optional<Impact> first;
    const RecoveryMeasures& measures = LastRecovery();
    // A sweep's first step measures the capsule moved by none of the direction. Where that is the capsule that the
    // recovery measured, the recovery's measurement of an obstacle decides the step here, without a sweep, and a
    // sweep that goes on takes it for its own.
    const bool isAtMeasures = !m_Sources.empty() && IsSame(capsule.Moved(direction * 0.0f), measures.at);
    for (std::size_t index = 0; index < m_Obstacles.size(); ++index) {
        const Convex& obstacle = m_Obstacles[index];
        const int source = isAtMeasures && index < m_Sources.size() ? m_Sources[index] : -1;
        const Proximity* atStart = source >= 0 ? &measures.proximities[static_cast<std::size_t>(source)] : nullptr;
        const FirstStep step =
            atStart && !std::holds_alternative<Triangle>(obstacle) ? SweepFirstStep(direction, *atStart) : FirstStep{};
        std::optional<Impact> impact;
        if (step.ends) {
            impact = step.impact;
        } else if (atStart) {
            const Measured known{measures.at, *atStart};
            impact = Sweep(capsule, direction, first ? first->distance : length, obstacle, &known);
        } else {
            impact = Sweep(capsule, direction, first ? first->distance : length, obstacle);
        }
        if (impact && (!first || impact->distance < first->distance)) {
            first = impact;
            // No sweep comes nearer than its start: what is hit there is hit first.
            if (first->distance == 0) {
                break;
            }
        }
    }

    const btVector3 travelled = first ? direction * first->distance : motion;
    m_Offset += travelled;
    motion -= travelled;
    return first;
}

void CapsuleMover::WalkOrStep(const btVector3& horizontal) {
    const btVector3 start = m_Offset;
    if (!Walk(horizontal) || m_Limits.stepHeight <= 0) {
        return;
    }

    const btVector3 walked = std::exchange(m_Offset, start);
    const bool hasStepped = StepOver(horizontal);
    if (!hasStepped || (m_Offset - walked).dot(horizontal.normalized()) <= SHORTEST_MOVE) {
        m_Offset = walked;
    }
}

bool CapsuleMover::Walk(btVector3 motion) {
    const btVector3 intended = motion;
    std::optional<btVector3> lastWall;
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        const auto impact = Advance(motion);
        if (!impact) {
            break;
        }

        const btVector3 level = Flattened(impact->normal);
        if (impact->normal.y() >= m_Limits.slopeCosine) {
            motion.setY(-level.dot(motion) / impact->normal.y());
            continue;
        }
        if (level.fuzzyZero()) {
            return true;
        }

        // Steep slopes and ceilings count as upright walls, so that sliding along them gains no height.
        const btVector3 wall = level.normalized();
        motion = AlongPlane(Flattened(motion), wall);
        const bool isCornered = lastWall && motion.dot(*lastWall) < -SHORTEST_MOVE;
        if (isCornered || motion.dot(intended) <= 0) {
            return true;
        }
        lastWall = wall;
    }
    return lastWall.has_value();
}

bool CapsuleMover::StepOver(const btVector3& horizontal) {
    const float footHeight = Current().a.y() - m_Start.radius;
    const float startHeight = m_Offset.y();

    btVector3 rise(0, m_Limits.stepHeight, 0);
    Advance(rise);
    Walk(horizontal);
    btVector3 drop(0, startHeight - m_Offset.y(), 0);
    return !Advance(drop) || StandsOnGroundBelow(footHeight + m_Limits.stepHeight + RESTING_TOLERANCE);
}

void CapsuleMover::MoveVertically(float height) {
    btVector3 motion(0, height, 0);
    std::optional<btVector3> lastSurface;
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        const auto impact = Advance(motion);
        if (!impact || height > 0) {
            return;
        }
        if (impact->normal.y() >= m_Limits.slopeCosine || StandsOnGroundBelow(BT_LARGE_FLOAT)) {
            m_HasLanded = true;
            return;
        }

        motion = AlongPlane(motion, impact->normal);
        if (lastSurface && motion.dot(*lastSurface) < 0) {
            const btVector3 crease = lastSurface->cross(impact->normal);
            motion = crease.fuzzyZero() ? btVector3(0, 0, 0) : crease * (motion.dot(crease) / crease.length2());
        }
        if (motion.y() >= 0) {
            return;
        }
        lastSurface = impact->normal;
    }
}

bool CapsuleMover::StandsOnGroundBelow(float maxHeight) const {
    return std::ranges::any_of(m_Obstacles, [&](const Convex& obstacle) {
        const Proximity contact = Measure(Current(), obstacle);
        return contact.gap <= RESTING_TOLERANCE && contact.normal.y() > RESTING_TOLERANCE &&
               contact.point.y() <= maxHeight && FlatnessAt(contact, obstacle) >= m_Limits.slopeCosine;
    });
}

} // namespace Engine::Geometry
