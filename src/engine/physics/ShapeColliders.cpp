/*
 * Computes each shape's world-space volume from its local fields and the given matrix, keeping no
 * result, so every call reflects the current fields.
 */
#include "engine/physics/ShapeColliders.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/private/Volume.h"

namespace Engine {

using namespace Geometry;

VELK_REGISTER(BoxCollider) {
    VELK_FIELDS(m_Center, m_Size);
}

VELK_REGISTER(SphereCollider) {
    VELK_FIELDS(m_Center, m_Radius);
}

VELK_REGISTER(CapsuleCollider) {
    VELK_FIELDS(m_Center, m_Radius, m_Height, m_Direction);
}

Volume BoxCollider::VolumeAt(const Matrix4& toWorld) const {
    const Matrix4 pose = Matrix4::Compose(toWorld.TransformPoint(m_Center), toWorld.Rotation(), Vector3::One());
    // The pose has unit scale, so scale enters through the half size alone: an edge of 2 scaled by
    // 3 gives 3. Without the absolute value, a negative size would give negative half extents.
    return Volume(Box{ToLibrary(pose), ToLibrary(Vector3::Scale(m_Size, AxisScales(toWorld)) / 2).absolute()});
}

Volume SphereCollider::VolumeAt(const Matrix4& toWorld) const {
    const btVector3 center = ToLibrary(toWorld.TransformPoint(m_Center));
    const Vector3 scales = AxisScales(toWorld);
    // Coinciding ends make the capsule a sphere; radius -0.5 under scales 1, 2, 3 gives 1.5.
    return Volume(Capsule{center, center, std::abs(m_Radius) * std::max({scales.x, scales.y, scales.z})});
}

Volume CapsuleCollider::VolumeAt(const Matrix4& toWorld) const {
    return Volume(PlaceCapsule(toWorld, m_Center, static_cast<int>(m_Direction), m_Radius, m_Height));
}

} // namespace Engine
