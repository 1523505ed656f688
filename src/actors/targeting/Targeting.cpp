/*
 * Holds one target, either an object or a bare point, and two flags that are written together with
 * it. The setters that fire events store first and notify last, so listeners already read the new
 * state. Both searches scan the character manager's list, keep the best match in a local and
 * finish through SetTarget or UnsetTarget, so their results reach listeners too.
 */
#include "actors/targeting/Targeting.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/ControlLinks.h"
#include "actors/targeting/TargetingLinks.h"

namespace Velk {

void Targeting::SetTarget(const Handle<ITargetable>& target) {
    // While a point is the target the stored object is null, so passing none returns here and the
    // point stays; UnsetTarget is what drops it.
    if (target == m_TargetObject)
        return;
    m_TargetObject = target;
    m_TargetIsObject = static_cast<bool>(target);
    m_HasTarget = m_TargetIsObject;
    onSetObjectTarget();
}

void Targeting::SetTarget(const Vector3& point) {
    m_TargetPoint = point;
    m_TargetObject = nullptr;
    m_HasTarget = true;
    m_TargetIsObject = false;
    onSetPointTarget(point);
}

void Targeting::UnsetTarget() {
    m_HasTarget = false;
    m_TargetIsObject = false;
    m_TargetObject = nullptr;
    m_TargetPoint = Vector3::Zero();
    onUnsetObjectTarget();
}

Vector3 Targeting::TargetPoint() const {
    // The flag can outlast the object, so the handle is checked too. Once it is empty the answer
    // is the last stored point, which the object setters leave untouched.
    if (m_TargetIsObject && m_TargetObject)
        return m_TargetObject->GetPosition();
    return m_TargetPoint;
}

void Targeting::SetTargetPoint(const Vector3& point) {
    m_TargetPoint = point;
    m_TargetObject = nullptr;
    m_TargetIsObject = false;
    m_HasTarget = true;
}

void Targeting::SetTargetObject(const Handle<ITargetable>& target) {
    m_TargetObject = target;
    m_TargetIsObject = static_cast<bool>(target);
    m_HasTarget = m_TargetIsObject;
}

Handle<Transform> Targeting::TargetTransform() const {
    return m_TargetObject ? m_TargetObject->GetTransform() : nullptr;
}

Handle<Character> Targeting::TargetCharacter() const {
    return m_TargetObject ? m_TargetObject->GetCharacter() : nullptr;
}

void Targeting::NearestOpponentFrom(const Vector3& position, CharacterGroup groupType, float distance) {
    Handle<Character> nearest;
    float nearestSqr = std::numeric_limits<float>::max();
    if (CharacterManager::IsValid()) {
        for (const Handle<Character>& character : CharacterManager::I()->GetCharacterList()) {
            if (!character || character->IsDead() ||
                !CharacterOpponentUtility::IsOpponent(groupType, character->GroupType()))
                continue;
            const float sqr = (character->GetPosition() - position).SqrMagnitude();
            if (sqr < nearestSqr) {
                nearestSqr = sqr;
                nearest = character;
            }
        }
    }
    // The limit is applied once, to the nearest, and includes its edge: with a distance of 5, a
    // squared distance of 25 still counts.
    if (nearest && nearestSqr <= distance * distance)
        SetTarget(Handle<ITargetable>(nearest));
    else
        UnsetTarget();
}

void Targeting::HighestHate(const Vector3& position, CharacterGroup groupType, float distance) {
    Handle<Character> best;
    // Starting from 0 lets only a positive score win: a character out of range scores -1, and one
    // whose base hate is 0 is passed over too. Equal scores keep the earlier one in the list.
    int bestScore = 0;
    if (CharacterManager::IsValid()) {
        for (const Handle<Character>& character : CharacterManager::I()->GetCharacterList()) {
            if (!character || character->IsDead() || character->GroupType() != groupType)
                continue;
            const float sqr = (character->GetPosition() - position).SqrMagnitude();
            const int score = sqr < distance * distance ? BaseHatePointOf(*character) : -1;
            if (score > bestScore) {
                bestScore = score;
                best = character;
            }
        }
    }
    if (best)
        SetTarget(Handle<ITargetable>(best));
    else
        UnsetTarget();
}

} // namespace Velk
