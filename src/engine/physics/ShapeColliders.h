/*
 * Describes box, sphere and capsule colliders by local dimensions, which VolumeAt combines with a
 * local-to-world matrix into the volume that the collision world stores for a collider. The
 * setters hand the field and its new value to Reshape instead of assigning directly. The world's
 * transform sync rebuilds a stored volume only after a pose or tree change, so it would miss a
 * bare assignment.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center) { Reshape(m_Center, center); }
    Vector3 Size() const { return m_Size; }
    void SetSize(Vector3 size) { Reshape(m_Size, size); }

    Geometry::Volume VolumeAt(const Matrix4& toWorld) const override;

private:
    VELK_REFLECT(BoxCollider);

    Vector3 m_Center;
    // Full edge lengths, halved in VolumeAt: the default reaches 0.5 to each side of the centre at
    // unit scale.
    Vector3 m_Size = Vector3::One();
};

/// Stays round under any scale: the radius takes the largest of the three.
class SphereCollider : public Collider {
public:
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center) { Reshape(m_Center, center); }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Reshape(m_Radius, radius); }

    Geometry::Volume VolumeAt(const Matrix4& toWorld) const override;

private:
    VELK_REFLECT(SphereCollider);

    Vector3 m_Center;
    float m_Radius = 0.5f;
};

// VolumeAt passes these numbers on as plain integers, so they matter as much as the names.
VELK_ENUM(CapsuleAxis, X = 0, Y = 1, Z = 2);

/// The height includes both caps; below twice the radius the capsule is a sphere.
class CapsuleCollider : public Collider {
public:
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center) { Reshape(m_Center, center); }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Reshape(m_Radius, radius); }
    float Height() const { return m_Height; }
    void SetHeight(float height) { Reshape(m_Height, height); }
    CapsuleAxis Direction() const { return m_Direction; }
    void SetDirection(CapsuleAxis direction) { Reshape(m_Direction, direction); }

    Geometry::Volume VolumeAt(const Matrix4& toWorld) const override;

private:
    VELK_REFLECT(CapsuleCollider);

    Vector3 m_Center;
    float m_Radius = 0.5f;
    // Exactly twice the default radius, so the default capsule has no straight part between its
    // caps.
    float m_Height = 1;
    CapsuleAxis m_Direction = CapsuleAxis::Y;
};

} // namespace Engine
