#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Velk {

class Character;

/// Something that targeting, bullets and the lock-on marker can aim at. Every answer is safe on a destroyed owner.
class ITargetable {
public:
    virtual ~ITargetable() = default;
    /// Lives as long as the thing, or as what stands in for it; none when it has no transform.
    virtual const Handle<Transform>& GetTransform() const = 0;
    virtual Vector3 GetPosition() const = 0;
    virtual Vector3 GetBulletTargetPosition() const = 0;
    virtual Handle<Character> GetCharacter() const = 0;
    virtual bool CanTarget() const = 0;
    virtual bool CanLookAt() const = 0;
    /// The squared horizontal distance from the point to the target's square of half-side `GetTargetRadius`.
    virtual float GetSqrMagnitude(const Vector3& point) const = 0;
    virtual float GetTargetRadius() const = 0;
    virtual float GetTargetUIRadius() const = 0;

    /// What `GetTransform` answers for a thing without a transform.
    static const Handle<Transform>& NoTransform() {
        static const Handle<Transform> none;
        return none;
    }
};

} // namespace Velk
