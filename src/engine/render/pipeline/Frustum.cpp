#include "engine/render/pipeline/Frustum.h"

#include <cmath>
#include <limits>

namespace Engine {

Frustum::Frustum(const Matrix4& viewProjection) {
    for (int lane = 0; lane < LANES; ++lane) {
        // The lanes past the six repeat the first planes, which changes nothing of what all of them see.
        const int axis = lane / 2 % 3;
        const Vector4 plane = lane % 2 == 0 ? viewProjection.Row(3) + viewProjection.Row(axis)
                                            : viewProjection.Row(3) - viewProjection.Row(axis);
        const auto at = static_cast<std::size_t>(lane);
        m_Planes.x[at] = plane.x;
        m_Planes.y[at] = plane.y;
        m_Planes.z[at] = plane.z;
        m_Planes.w[at] = plane.w;
        m_Planes.reachX[at] = std::abs(plane.x);
        m_Planes.reachY[at] = std::abs(plane.y);
        m_Planes.reachZ[at] = std::abs(plane.z);
    }
    // Apart, so that it runs in vector registers, with a select in place of a branch for a normal that is zero: the
    // divisions of such a lane are worked out and passed by. The length is the one `Vector3::Magnitude` gives, whose
    // square root is the one taken here, without the check of a negative square that a sum of squares never is.
    constexpr float infinity = std::numeric_limits<float>::infinity();
    for (std::size_t lane = 0; lane < LANES; ++lane) {
        const float x = m_Planes.x[lane];
        const float y = m_Planes.y[lane];
        const float z = m_Planes.z[lane];
        const float w = m_Planes.w[lane];
        const float length = __builtin_elementwise_sqrt(x * x + y * y + z * z);
        const float kept = w - SHARE * std::abs(w);
        const bool hasNormal = length > 0;
        m_Planes.unitX[lane] = hasNormal ? x / length : 0;
        m_Planes.unitY[lane] = hasNormal ? y / length : 0;
        m_Planes.unitZ[lane] = hasNormal ? z / length : 0;
        m_Planes.kept[lane] = hasNormal ? kept / length : kept >= 0 ? infinity : -infinity;
    }
}

bool Frustum::Sees(const Bounds& bounds) const {
    // Every lane is worked out, with no early exit, so that the loop runs in vector registers; each sum is added in
    // the order in which a plane's dot products add up.
    const auto [cx, cy, cz] = bounds.center;
    const auto [ex, ey, ez] = bounds.extents;
    int outside = 0;
    for (std::size_t lane = 0; lane < LANES; ++lane) {
        const float distance = m_Planes.x[lane] * cx + m_Planes.y[lane] * cy + m_Planes.z[lane] * cz + m_Planes.w[lane];
        const float reach = m_Planes.reachX[lane] * ex + m_Planes.reachY[lane] * ey + m_Planes.reachZ[lane] * ez;
        outside |= distance + reach >= 0 ? 0 : 1;
    }
    return outside == 0;
}

} // namespace Engine
