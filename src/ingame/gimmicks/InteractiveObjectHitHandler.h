#pragma once

#include "actors/character/CharacterParameter.h"
#include "combat/attack/HitProcessInfo.h"

namespace Velk {

/// Turns the hits of a character's (or a bullet's) attack volumes on attackable gimmicks into attack interactions,
/// queued on the gimmick.
class InteractiveObjectHitHandler final : public Object, public IHitHandler {
public:
    /// Without a character (a bullet's), until `Initialize`.
    InteractiveObjectHitHandler() = default;
    explicit InteractiveObjectHitHandler(const Handle<Character>& character) { Initialize(character); }

    void Initialize(const Handle<Character>& character);
    void Clear() { m_Character = nullptr; }

    /// Valid only for an attackable interactive object among the collider's parents that admits the character's group.
    HitInfo CreateHitInfo(const Handle<Collider>& other) override;
    bool TestHit(const HitInfo& /*hitInfo*/, AttackCollider& /*collider*/) override { return true; }
    void OnHit(const HitInfo& hitInfo, AttackCollider& collider) override;

private:
    Handle<Character> m_Character;
    CharacterGroup m_CharacterGroup = CharacterGroup::Player;
};

} // namespace Velk
