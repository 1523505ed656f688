#pragma once

#include "actors/character/CharacterParameter.h"
#include "actors/targeting/ITargetable.h"
#include "engine/core/Recycled.h"

namespace Velk {

class Character;

/// A character's current target: something targetable, or a bare point in the world.
class Targeting : public Object, public Recycled {
public:
    /// Nothing when it is the current object target; otherwise stores it (none clears the object) and fires
    /// `onSetObjectTarget`, also for none.
    void SetTarget(const Handle<ITargetable>& target);
    void SetTarget(const Vector3& point);
    /// Clears the target and always fires `onUnsetObjectTarget`.
    void UnsetTarget();

    bool HasTarget() const { return m_HasTarget; }
    bool TargetIsObject() const { return m_TargetIsObject; }
    /// The object's position when the target is an object, else the stored point.
    Vector3 TargetPoint() const;
    /// Stores a point target without an event.
    void SetTargetPoint(const Vector3& point);
    /// None for a point target or none; for the length of a call.
    ITargetable* TargetObject() const { return m_TargetObject.Get(); }
    const Handle<ITargetable>& TargetObjectHandle() const { return m_TargetObject; }
    /// Stores an object target without an event.
    void SetTargetObject(const Handle<ITargetable>& target);
    Handle<Transform> TargetTransform() const;
    /// None without an object target.
    Handle<Character> TargetCharacter() const;

    /// Targets the nearest living opponent of the group within the distance, or clears the target.
    void NearestOpponentFrom(const Vector3& position, CharacterGroup groupType, float distance);
    /// Targets the living character of exactly that group with the highest base hate within the distance.
    void HighestHate(const Vector3& position, CharacterGroup groupType, float distance);

    /// An object target was set, or cleared by setting none; `TargetObject` tells which.
    Action<> onSetObjectTarget;
    Action<Vector3> onSetPointTarget;
    Action<> onUnsetObjectTarget;

private:
    bool m_HasTarget = false;
    bool m_TargetIsObject = false;
    Vector3 m_TargetPoint;
    Handle<ITargetable> m_TargetObject;
};

} // namespace Velk
