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
    std::array<Vector4, 6> m_Planes;
};

} // namespace Engine
