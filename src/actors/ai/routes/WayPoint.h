#pragma once

#include "actors/targeting/ITargetable.h"

namespace Velk::AI {

/// A fixed position that can stand wherever a target is expected.
class WayPoint final : public Object, public ITargetable {
public:
    /// At the transform's position now, or at its position each time it is asked when `follow` is set.
    explicit WayPoint(const Handle<Transform>& transform, bool follow = false);
    explicit WayPoint(const Vector3& position) : m_Position(position) {}

    const Handle<Transform>& GetTransform() const override { return NoTransform(); }
    Vector3 GetPosition() const override;
    Vector3 GetBulletTargetPosition() const override { return GetPosition(); }
    Handle<Character> GetCharacter() const override { return nullptr; }
    bool CanTarget() const override { return IsTarget; }
    bool CanLookAt() const override { return IsTarget; }
    float GetSqrMagnitude(const Vector3& /*point*/) const override { return 0; }
    float GetTargetRadius() const override { return 0; }
    float GetTargetUIRadius() const override { return 0; }

    bool IsTarget = true;

private:
    Vector3 m_Position;
    Handle<Transform> m_Follow;
};

} // namespace Velk::AI
