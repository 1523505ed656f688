#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"

#include <cmath>
#include <limits>
#include <span>

namespace Engine {

/// The six planes around a view.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// Conservative: a box just off a corner may count as seen.
    bool Sees(const Bounds& bounds) const;
    /// Whether any of the views surely holds the ball: every point within `radius` of `center` is surely in front of
    /// each of its planes, however a placement that went through values no larger than `extent` rounds it, as each
    /// plane is farther from the center than the radius by a share of the sizes that the placement and the test are
    /// made of. `Sees` then sees every box centered on such a point. The ball is one as `Transform::BallAround` gives
    /// it: the extent is no smaller than the center's parts, which are then finite wherever it is. False where the
    /// radius or the extent is not finite, or is negative. The ball is checked and its reach worked out once for all
    /// the views. Inline: culling asks it of every skinned mesh on every frame.
    [[gnu::always_inline]] static bool AnySurelyHolds(std::span<const Frustum* const> views, const Vector3& center,
                                                      float radius, float extent) {
        if (!(radius >= 0) || !(extent >= 0)) {
            return false;
        }
        // Each plane is to be farther from the center than the radius and the share of the sizes: of its offset, which
        // its lane keeps taken off already, and of the extent and the radius.
        const float reach = radius + SHARE * (extent + radius);
        if (!(reach <= std::numeric_limits<float>::max())) {
            return false;
        }
        for (const Frustum* view : views) {
            if (view->HoldsWithin(center, reach)) {
                return true;
            }
        }
        return false;
    }

    /// The plane of a lane, of the eight that `LANES` holds, as the sure test reads it: divided by its normal's length,
    /// with its offset less the share of its size that `AnySurelyHolds` keeps to spare.
    Vector4 SurePlane(std::size_t lane) const {
        return {m_Planes.unitX[lane], m_Planes.unitY[lane], m_Planes.unitZ[lane], m_Planes.kept[lane]};
    }

    /// The planes' lanes: the six, then the first two again.
    static constexpr int LANES = 8;

private:
    /// Whether every plane is farther from the center than the reach.
    [[gnu::always_inline]] bool HoldsWithin(const Vector3& center, float reach) const {
        const auto [cx, cy, cz] = center;
        int outside = 0;
        for (std::size_t lane = 0; lane < LANES; ++lane) {
            const float distance =
                m_Planes.unitX[lane] * cx + m_Planes.unitY[lane] * cy + m_Planes.unitZ[lane] * cz + m_Planes.kept[lane];
            outside |= distance >= reach ? 0 : 1;
        }
        return outside == 0;
    }

    /// The room that `AnySurelyHolds` keeps to spare, as a share of the sizes: far more than the rounding of a box's
    /// placement through a deep skeleton and of its test here, which each lose no more than a few millionths of them.
    static constexpr float SHARE = 1.0f / 1024;
    /// The planes side by side, one lane each, padded with repeats of the first: a box is then tested
    /// against all of them at once, in the vector registers, rather than plane after plane. Each plane keeps its
    /// normal's size on each axis too, which is how far a box reaches towards it.
    using Lanes = std::array<float, LANES>;
    struct alignas(32) Planes {
        Lanes x, y, z, w;
        Lanes reachX, reachY, reachZ;
        /// The plane divided by its normal's length, so that a distance from it is one in world units: the normal's
        /// parts, and the offset less the share of its size that `AnySurelyHolds` keeps to spare. A plane whose normal
        /// is zero, as the far plane of a view without one, has a zero normal here too, and an offset that holds or
        /// fails every point as its own offset does.
        Lanes unitX, unitY, unitZ;
        Lanes kept;
    };
    /// Every lane is written as the frustum is made.
    Planes m_Planes;
};

} // namespace Engine
