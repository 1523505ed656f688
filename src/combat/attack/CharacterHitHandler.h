#pragma once

#include "combat/attack/HitProcessInfo.h"

namespace Engine {
class Transform;
}

namespace Velk {

class IBattleStatus;

/// The hit handler of an attacker: it recognises weak points, dodge checkers and characters, refuses hits on the
/// invincible and the non-interactable, and turns a hit on a character into a damage command queued on it.
class CharacterHitHandler : public Object, public IHitHandler {
public:
    CharacterHitHandler() = default;
    CharacterHitHandler(Handle<Character> character, Handle<Transform> transform, Ptr<IBattleStatus> status);

    void Initialize(Handle<Character> character, Handle<Transform> transform, Ptr<IBattleStatus> status);
    /// Also takes over the other handler's hit callbacks.
    void Initialize(Handle<Character> character, Handle<Transform> transform, Ptr<IBattleStatus> status,
                    const CharacterHitHandler& handler);
    void Clear();

    /// Invalid without a status.
    HitInfo CreateHitInfo(const Handle<Collider>& collider) override;
    HitInfo CreateHitWithNoStatus(const Handle<Collider>& collider);
    bool TestHit(const HitInfo& hitInfo, AttackCollider& collider) override;
    void OnHit(const HitInfo& hitInfo, AttackCollider& collider) override;
    void Process(const HitInfo& hitInfo, Character& target, AttackCollider& collider);

    const Handle<Character>& GetCharacter() const { return m_Character; }
    const Ptr<IBattleStatus>& GetStatus() const { return m_Status; }

    /// After each processed hit, once its damage command is queued.
    Action<const HitProcessInfo&> onHit;

private:
    HitInfo CreateHitInternal(const Handle<Collider>& collider);
    void RunPreDamagePassives(HitProcessInfo& hit, Character& target, const Ptr<AttackData>& attackData);
    void RunPostDamagePassives(HitProcessInfo& hit, Character& target, const Ptr<AttackData>& attackData);
    Vector3 ImpactOrigin(const AttackCollider& collider) const;

    Handle<Character> m_Character;
    Handle<Transform> m_Object;
    Ptr<IBattleStatus> m_Status;
};

} // namespace Velk
