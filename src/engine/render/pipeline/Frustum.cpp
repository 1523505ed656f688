#include "engine/render/pipeline/Frustum.h"

namespace Engine {

Frustum::Frustum(const Matrix4& viewProjection) {
    for (int axis = 0; axis < 3; ++axis) {
        m_Planes[axis * 2] = viewProjection.Row(3) + viewProjection.Row(axis);
        m_Planes[axis * 2 + 1] = viewProjection.Row(3) - viewProjection.Row(axis);
    }
}

bool Frustum::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(m_Planes, [&](Vector4 plane) {
        const float reach = Vector3::Dot(Vector3::Max(plane.XYZ(), -plane.XYZ()), bounds.extents);
        return Vector4::Dot(plane, Vector4(bounds.center, 1)) + reach >= 0;
    });
}

} // namespace Engine
