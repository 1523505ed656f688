#pragma once

#include "actors/character/CharacterParameter.h"
#include "engine/math/Vector3.h"

namespace Velk {

class Character;
class ITargetable;

/// A character's current target: an object, or a point.
class Targeting : public Object {
public:
    /// Nothing when it is the current object target; otherwise stores it and fires `onSetObjectTarget`.
    void SetTarget(const Weak<ITargetable>& /*target*/) { VELK_PENDING("Targeting::SetTarget"); }
    void SetTarget(const Vector3& /*point*/) { VELK_PENDING("Targeting::SetTarget(point)"); }
    /// Clears the target and always fires `onUnsetObjectTarget`.
    void UnsetTarget() { VELK_PENDING("Targeting::UnsetTarget"); }
    bool HasTarget() const {
        VELK_PENDING("Targeting::HasTarget");
        return false;
    }
    /// The object's position when the target is an object, else the stored point.
    Vector3 TargetPoint() const {
        VELK_PENDING("Targeting::TargetPoint");
        return {};
    }
    /// None for a point target or none.
    ITargetable* TargetObject() const {
        VELK_PENDING("Targeting::TargetObject");
        return nullptr;
    }
    /// None without an object target.
    Handle<Character> TargetCharacter() const {
        VELK_PENDING("Targeting::TargetCharacter");
        return nullptr;
    }
    /// Targets the nearest living opponent of the group within the distance, or clears the target.
    void NearestOpponentFrom(const Vector3& /*position*/, CharacterGroup /*groupType*/, float /*distance*/) {
        VELK_PENDING("Targeting::NearestOpponentFrom");
    }

    Action<> onSetObjectTarget;
    Action<Vector3> onSetPointTarget;
    Action<> onUnsetObjectTarget;
};

} // namespace Velk
