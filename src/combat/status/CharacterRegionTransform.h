#pragma once

#include "actors/targeting/ITargetable.h"
#include "engine/physics/Collider.h"

namespace Velk {

/// A lock-on target point on one volume of an enemy's body region.
class CharacterRegionTransform final : public Object, public ITargetable {
public:
    CharacterRegionTransform(Handle<Character> owner, Handle<Transform> regionTransform, Handle<Collider> collider)
        : m_Owner(std::move(owner)), m_RegionTransform(std::move(regionTransform)), m_Collider(std::move(collider)) {}

    const Handle<Transform>& GetTransform() const override { return m_RegionTransform; }
    /// The centre of the volume's bounds; the origin without a volume.
    Vector3 GetPosition() const override;
    Vector3 GetBulletTargetPosition() const override { return GetPosition(); }
    Handle<Character> GetCharacter() const override { return m_Owner; }
    bool CanTarget() const override;
    bool CanLookAt() const override;
    float GetSqrMagnitude(const Vector3& point) const override;
    float GetTargetRadius() const override;
    float GetTargetUIRadius() const override { return GetTargetRadius(); }

private:
    Handle<Character> m_Owner;
    Handle<Transform> m_RegionTransform;
    Handle<Collider> m_Collider;
};

} // namespace Velk
