/*
 * Answers targeting queries for one body region from its collider's world bounds and its owner's
 * state, with a fallback for when either is gone.
 */
#include "combat/status/CharacterRegionTransform.h"

#include "actors/character/Character.h"

namespace Velk {

Vector3 CharacterRegionTransform::GetPosition() const {
    return m_Collider ? m_Collider->WorldBounds().center : Vector3::Zero();
}

bool CharacterRegionTransform::CanTarget() const {
    return m_Owner && m_Owner->CanTarget();
}

bool CharacterRegionTransform::CanLookAt() const {
    return m_Owner && m_Owner->CanLookAt();
}

float CharacterRegionTransform::GetSqrMagnitude(const Vector3& point) const {
    // Without a collider the distance is the largest float, so a nearest-target comparison ranks
    // it last.
    return m_Collider ? m_Collider->WorldBounds().SqrDistance(point) : std::numeric_limits<float>::max();
}

float CharacterRegionTransform::GetTargetRadius() const {
    if (!m_Collider)
        return 0;
    const Vector3 size = m_Collider->WorldBounds().Size();
    // Height is ignored: a size of 2 by 5 by 3 gives 1.5.
    return std::max(size.x, size.z) * 0.5f;
}

} // namespace Velk
