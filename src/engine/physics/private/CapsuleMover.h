#pragma once

#include "engine/physics/private/NarrowPhase.h"

#include <algorithm>
#include <array>
#include <span>

namespace Engine::Geometry {
/// Slides an upright capsule through a set of obstacles the way a character walks: it follows walkable slopes, steps
/// onto low ledges, slides along walls and stays where it lands.
class CapsuleMover {
public:
    struct Limits {
        float slopeCosine;
        float stepHeight;
    };

    /// `capsule.a` is the lower end, and the radius includes the skin. The obstacles must outlive the mover. Inline: a
    /// controller's move makes two.
    CapsuleMover(const Capsule& capsule, Limits limits, std::span<const Convex> obstacles)
        : m_Start(capsule), m_Limits{WalkableCosine(limits), limits.stepHeight}, m_Obstacles(obstacles) {}

    /// The region whose obstacles a move can meet.
    static Aabb Reach(const Capsule& capsule, Limits limits, const btVector3& motion);
    /// The same from the capsule's bounds.
    static Aabb Reach(const Aabb& bounds, Limits limits, const btVector3& motion) {
        return Reach(bounds, ReachingOf(limits, motion));
    }
    /// How a move's reach lies about the capsule's bounds, which the limits and the motion alone decide: grown on every
    /// side, and then raised or lowered by the climb.
    struct Reaching {
        float growth;
        float climb;
    };
    static Reaching ReachingOf(Limits limits, const btVector3& motion);
    /// The reach about the bounds, as a move so reaching has it. Inline: a controller carried over its ground works its
    /// reach out so at every move.
    [[gnu::always_inline]] static Aabb Reach(const Aabb& bounds, Reaching reaching) {
        Aabb reach = bounds.Grown(reaching.growth);
        if (!(reaching.climb >= 0)) {
            return reach.Swept({0, reaching.climb, 0});
        }
        // Swept upward, the box only rises at its top.
        reach.max.setY(reach.max.y() + reaching.climb);
        return reach;
    }

    /// Whether the move is a fall straight down, as far as the shortest move at least: the only move that `StaysOn`
    /// decides.
    static bool IsFall(const btVector3& motion);
    /// Whether a mover made at the capsule among the one box would, recovering and then moving, leave the capsule where
    /// it is and land: a move straight down onto a floor that the capsule already rests on, its lower end over the
    /// top face of the unturned box. Decided from one short measurement, without a mover; false, deciding nothing, for
    /// any other move, capsule or box.
    static bool StaysOn(const Capsule& capsule, Limits limits, const Box& box, const btVector3& motion);

    /// What decides `StaysOn` of a fall, besides the box and where across its face the capsule lies: the heights of the
    /// capsule's ends as its recovery measures them, its radius, the fall and the slope limit.
    using StayKey = std::array<float, 5>;
    static StayKey KeyOfStay(const Capsule& capsule, Limits limits, const btVector3& motion) {
        const Capsule measured = capsule.Moved({0, 0, 0});
        return {measured.a.y(), measured.b.y(), measured.radius, motion.y(), limits.slopeCosine};
    }
    /// Of a fall whose key is that of one that `StaysOn` the box: whether this one stays too, its capsule upright
    /// within the face as that one's was.
    static bool StaysAlike(const Capsule& capsule, const Box& box) {
        return LiesUprightWithinTop(capsule.Moved({0, 0, 0}), box);
    }

    /// Pushes the capsule out of whatever it was placed in.
    void Recover();
    /// Lets this mover's sweeps take the measurements that the last recovery made of its obstacles before it pushed,
    /// where the capsule swept is the one measured there. `sources` gives, for each obstacle of this mover, the place
    /// of the same obstacle among the recovery's, or -1. It must outlive the moves, and no other recovery may come
    /// between.
    void ReuseRecoveryMeasures(std::span<const int> sources);
    /// After a recovery that pushed the capsule nowhere, readies the mover to move among `obstacles` as a mover made
    /// at the capsule for them would, reusing the recovery's measurements as `ReuseRecoveryMeasures` does. Both
    /// spans must outlive the moves.
    void GoOnAmong(std::span<const Convex> obstacles, std::span<const int> sources);
    void Move(const btVector3& motion);

    /// How far the capsule has come since construction.
    const btVector3& Offset() const { return m_Offset; }
    /// Whether the move ended on something that can be stood on.
    bool HasLanded() const { return m_HasLanded; }

private:
    /// Keeps a slope of exactly the limit walkable.
    static constexpr float SLOPE_TOLERANCE = 1e-4f;
    /// The cosine of the steepest surface that the mover walks on, its slope tolerance given.
    static float WalkableCosine(Limits limits) {
        return std::max(limits.slopeCosine - SLOPE_TOLERANCE, SLOPE_TOLERANCE);
    }

    /// Goes as far along the motion as there is room. The motion is left holding the rest.
    std::optional<Impact> Advance(btVector3& motion);
    void WalkOrStep(const btVector3& horizontal);
    /// Returns whether a wall was in the way.
    bool Walk(btVector3 motion);
    bool StepOver(const btVector3& horizontal);
    void MoveVertically(float height);
    bool StandsOnGroundBelow(float maxHeight) const;
    Capsule Current() const { return m_Start.Moved(m_Offset); }

    Capsule m_Start;
    Limits m_Limits;
    std::span<const Convex> m_Obstacles;
    /// For each obstacle, the place of its measurement by the last recovery, or -1.
    std::span<const int> m_Sources;
    btVector3 m_Offset{0, 0, 0};
    bool m_HasLanded = false;
};

} // namespace Engine::Geometry
