#pragma once

#include "actors/character/CharacterParameter.h"
#include "ingame/gimmicks/DynamicGimmickController.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class SphereCollider;
}

namespace Velk {

class AttackCollider;

/// A wall that a boss's landing bullet raises. A player character inside its safe sphere is immune to the boss's
/// whole-area attack; characters are pushed out of its body; some boss attacks that strike it blow it up, and the
/// explosion fires its own bullet.
class RockWallGimmickObject : public DynamicGimmickObject {
public:
    /// The boss's attacks, by enemy action id.
    static constexpr int64_t ATTACK_ID_LEFT_HAND = 30150011101;
    static constexpr int64_t ATTACK_ID_SWEEP = 30150011103;
    static constexpr int64_t ATTACK_ID_WHOLE = 30150011105;
    static constexpr int64_t ATTACK_ID_BULLET = 301500111002;
    static constexpr float IGNITION_WAIT = 1.5f;
    static constexpr float EXPLOSION_BULLET_HEIGHT = 2.5f;

    DynamicGimmickType GimmickType() const override { return DynamicGimmickType::RockWall; }
    void OnInitialize() override;
    void OnSet(Vector3 position, Quaternion rotation, const Ptr<BulletStatus>& status) override;
    void OnDeinitialize() override;

    /// Shows the warning of the whole-area attack on the wall.
    void WholeAttack();
    void Ignition(float waitTime);
    void Explosion(float waitTime);

    /// Pushes the character out of the wall's body first; then true once installed, for the admitted group.
    bool CanInteractByParam(const Handle<Character>& character) override;
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>& character, bool isRemoteExecute) override;

    bool IsEnable() const { return m_IsEnable; }
    const Handle<Character>& InvincibleCharacter() const { return m_InvincibleCharacter; }
    const EffectLease& IgnitionEffect() const { return m_IgnitionEffect; }

    Action<Handle<RockWallGimmickObject>> onDestroy;

private:
    VELK_REFLECT(RockWallGimmickObject);
    Routine InstallRoutine();
    /// The quest's clock stops while play is paused; away from a quest the game clock serves.
    Routine WaitOnQuestClock(float seconds);
    Routine IgnitionRoutine(float waitTime);
    Routine ExplosionRoutine(float waitTime);
    void OnDamageColliderEnter(const Handle<Collider>& other);
    void OnDamageColliderHit(const Handle<Collider>& other);
    void ReleaseInvincibleCharacter();
    void FireExplosionBullet();
    EffectLease PlayEffect(int hash) const;
    static void StopEffect(EffectLease& effect);

    Handle<Transform> m_ModelTransform;
    std::string m_WholeAttackDamageEffectName;
    std::string m_WholeAttackShadowEffectName;
    std::string m_IgnitionEffectName;
    std::string m_ExplosionEffectName;
    int32_t m_ExplosionBulletID = 0;
    CharacterGroup m_TargetGroup = CharacterGroup::Player;
    Handle<Engine::SphereCollider> m_SphereCollider;
    float m_DamageColliderRadius = 5;

    int m_WholeAttackDamageEffectHash = 0;
    int m_WholeAttackShadowEffectHash = 0;
    int m_IgnitionEffectHash = 0;
    int m_ExplosionEffectHash = 0;
    EffectLease m_WholeAttackDamageEffect;
    EffectLease m_WholeAttackShadowEffect;
    EffectLease m_IgnitionEffect;
    EffectLease m_ExplosionEffect;
    Quaternion m_BulletRotation;
    float m_DefaultColliderRadiusSqr = 0;
    Handle<AttackCollider> m_DamageCollider;
    Handle<Character> m_InvincibleCharacter;
    Ptr<BulletStatus> m_BulletStatus;
    bool m_IsEnable = false;
};

} // namespace Velk
