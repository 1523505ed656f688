#pragma once

#include "actors/targeting/ITargetable.h"
#include "engine/scene/Component.h"

namespace Velk {

/// A targetable point on a model, offset from one of its nodes. Without a node it cannot be targeted.
class TargetPositionOffsetSetting : public Component, public ITargetable {
public:
    const Handle<Transform>& GetTransform() const override { return m_Node; }
    Vector3 GetPosition() const override;
    Vector3 GetBulletTargetPosition() const override;
    Handle<Character> GetCharacter() const override { return nullptr; }
    bool CanTarget() const override { return static_cast<bool>(m_Node); }
    bool CanLookAt() const override { return static_cast<bool>(m_Node); }
    float GetSqrMagnitude(const Vector3& /*point*/) const override { return 0; }
    float GetTargetRadius() const override { return 0; }
    float GetTargetUIRadius() const override { return 0; }

private:
    VELK_REFLECT(TargetPositionOffsetSetting);

    Handle<Transform> m_Node;
    Vector3 m_Offset;
    Vector3 m_BulletOffset;
};

} // namespace Velk
