#pragma once

#include "actors/character/CharacterModule.h"
#include "presentation/animation/MotionKey.h"

namespace Engine {
class Transform;
}

namespace Velk {

class AttackCollider;

/// The holding side of a restraint: while armed, the characters that the holder's hits strike are grabbed, held at a
/// node of its body each tick, and kept until they are released or thrown.
class FromRestraintModule final : public CharacterModule, public ITickModule {
public:
    static constexpr std::size_t INITIAL_CAPACITY = 4;

    /// While on, the characters that the holder's hits strike are held at the node, playing the key; an attach speed
    /// of 0 or less puts them straight onto the node.
    void SetActiveRestraintAttack(const Handle<Transform>& attachNode, float attachSpeed, MotionKey key,
                                  bool isIgnoreOnGuard);
    /// Stops new grabs only; those held stay held.
    void UnsetActiveRestraintAttack() { m_CheckRestraintAttack = false; }
    bool IsCheckRestraintAttack() const { return m_CheckRestraintAttack; }
    bool IsCurrentRestraint() const { return !m_RestraintCharacters.empty(); }
    const std::vector<Handle<Character>>& RestraintCharacters() const { return m_RestraintCharacters; }

    /// Grabs one character that has a restraint-receiving module.
    void SetRestraint(const Handle<Character>& character);
    /// Releases one held character.
    void UnSetRestraint(const Handle<Character>& character);
    /// Releases every held character once and empties the list.
    void UnSetAllRestraint();
    /// Blows every held character away along the holder's forward with those blow values, then releases them all.
    void UnSetAllRestraintWithBlow(int32_t actionBlowValueId);
    /// Shows or hides every held character.
    void SetVisibleRestraintCharacter(bool visible);
    /// Lands a hit of the volume on every held character at once, through the holder's own hit handler, aimed at
    /// the collider under its height node.
    void DamageToRestraintCharacter(AttackCollider& volume);

    /// Pulls every held character toward the node.
    void Update() override;

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnDied() override { UnSetAllRestraint(); }
    void OnReset() override;

private:
    void OnHitAttack(const HitProcessInfo& hit);
    void Forget(const Character& character);

    Handle<Character> m_Character;
    bool m_CheckRestraintAttack = false;
    bool m_IsIgnoreOnGuard = false;
    Handle<Transform> m_ToRestraintAttachNode;
    float m_ToRestraintAttachSpeed = 0;
    MotionKey m_ToRestraintAnimation = MotionKey::None;
    std::vector<Handle<Character>> m_RestraintCharacters;
    Subscription m_HitAttack;
};

} // namespace Velk
