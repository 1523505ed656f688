#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"

namespace Engine {

/// The six planes around a view.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// Conservative: a box just off a corner may count as seen.
    bool Sees(const Bounds& bounds) const;

private:
    /// The planes side by side, one lane each, padded with repeats of the first: a box is then tested
    /// against all of them at once, in the vector registers, rather than plane after plane. Each plane keeps its
    /// normal's size on each axis too, which is how far a box reaches towards it.
    static constexpr int LANES = 8;
    using Lanes = std::array<float, LANES>;
    struct alignas(32) Planes {
        Lanes x, y, z, w;
        Lanes reachX, reachY, reachZ;
    };
    Planes m_Planes{};
};

} // namespace Engine
