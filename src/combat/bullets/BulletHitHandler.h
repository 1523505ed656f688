#pragma once

#include "combat/attack/HitProcessInfo.h"

namespace Velk {

class BulletData;
class BulletObject;

/// Lets attack volumes cancel bullets: a character's own (without bullet data), or a bullet's against other bullets.
class BulletHitHandler final : public Object, public IHitHandler {
public:
    BulletHitHandler() = default;
    explicit BulletHitHandler(const Handle<Character>& character) : m_Character(character) {}

    /// For a bullet's own handler.
    void Initialize(const Handle<BulletObject>& bullet, const Handle<Character>& character);
    void Clear();

    /// Valid for a bullet among the collider's parents whose shooter is an opponent of this handler's character.
    HitInfo CreateHitInfo(const Handle<Collider>& other) override;
    bool TestHit(const HitInfo& /*hitInfo*/, AttackCollider& /*collider*/) override { return true; }
    void OnHit(const HitInfo& hitInfo, AttackCollider& collider) override;

private:
    Handle<Character> m_Character;
    Ptr<BulletData> m_BulletData;
    Handle<BulletObject> m_BulletObject;
};

} // namespace Velk
