#pragma once

#include "actors/character/CharacterParameter.h"
#include "data/enemies/EnemyEnums.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeColliders.h"

namespace Velk {

class Character;

/// A character's trigger capsule that, inside push-back areas, casts the frame's displacement against other
/// characters' capsules, shares the overlap between the two and reports every character touched.
class CharacterPushbackCollider final : public Object {
public:
    CharacterPushbackCollider(Handle<CapsuleCollider> capsule, int layerMask, CharacterGroup group);

    /// The corrected displacement; may move other characters.
    Vector3 Pushback(const Vector3& displacement);
    /// The same cast, calling back for every other character hit, without pushing.
    void DetectContactToCharacter(const Vector3& displacement, const Action<Handle<Character>>& callback);
    void CopyColliderParameter(CapsuleCollider& other) const;
    void SetEnableCapsuleCollider(bool enable);
    const Handle<CapsuleCollider>& Capsule() const { return m_Capsule; }
    /// The layers that its cast meets.
    int LayerMask() const { return m_Layer; }
    Vector3 WorldCenter() const;
    static Vector3 CalcCapsuleOffset(CapsuleAxis direction, float halfSize);

    bool EnablePush = true;
    bool DontPushOpponent = false;
    bool DontRecievePush = false;
    CharacterGroup MyGroup;
    Velk::PushBackType PushBackType = Velk::PushBackType::None;
    /// When it may not push, it is not stopped by the other either.
    bool DisableResolvePenetration = false;
    /// The share of the overlap handed to the other character.
    float PushRate = 0.5f;
    Action<Handle<Character>> onContactCharacter;

private:
    /// How many of the shared buffer's hits the cast filled.
    int Cast(const Vector3& displacement);
    static Handle<Character> CharacterOf(const Handle<Collider>& collider);
    Vector3 Separation(const Vector3& displacement, const Handle<Collider>& other) const;

    Handle<CapsuleCollider> m_Capsule;
    int m_Layer;
    Vector3 m_CapsuleTop;
    Vector3 m_CapsuleBottom;
    bool m_IsPushbackApplied = false;
};

} // namespace Velk
