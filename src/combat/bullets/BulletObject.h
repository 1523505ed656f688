#pragma once

#include "combat/attack/HitProcessInfo.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class PhysicsBody;
}

namespace Nivora::Sound {
class SoundPlayback;
}

namespace Velk {

class AttackCollider;
class AttackData;
class BulletData;
class BulletHitHandler;
class BulletStatus;
class CharacterHitHandler;
class DynamicGimmickObject;
class InteractiveObjectHitHandler;
class ITargetable;
class TrajectoryAbstract;

VELK_ENUM(BulletDestroyReason, None = 0, LifeTime = 1, HitCharacter = 2, HitGround = 3, HitObject = 4, HitAttack = 5);

/// One contact that may end a bullet: where the bullet and what it touched stood.
struct BulletHitInfo {
    bool hit = false;
    Vector3 currentBulletPosition;
    Quaternion currentBulletRotation;
    Vector3 hitObjectPosition;
    Quaternion hitObjectRotation;
    /// The point of the touched volume nearest the bullet.
    Vector3 closetPosition;

    void Hit(const Transform& bullet, const Handle<Collider>& collider);
    /// Everything from the bullet itself.
    void Hit(const Transform& bullet);
};

/// One bullet in flight, on its own scene object with a physics body and one trajectory. A shot hands it a definition
/// and the shooter's frozen status; it builds its attack and volume from them, ages each frame, fires its repeated
/// shots, and ends on a character, the ground, an obstacle, an opposing attack or its life time, with its follow-up,
/// effects and sounds, before it goes back to its pool.
class BulletObject : public Component, public IHasHitHandler {
public:
    /// The layers of ground and obstacles that end a bullet.
    static const int GROUND_LAYER;

    /// Once per scene object: a physics body without gravity and the three hit handlers.
    void Initialize();
    /// Starts a flight; without a status or a definition the bullet vanishes at once.
    void Shot(const Ptr<BulletStatus>& status, const Ptr<BulletData>& definition, const Vector3& position,
              const Quaternion& rotation);
    /// Ends the bullet now, with its end handling, and pools it.
    void Vanish();
    /// Tears the bullet down without its definition: no follow-up, end effect or end sound, reason None. Pooled, or
    /// destroyed at once.
    void Release(bool isReturnToPool);
    void Pause();
    void Resume();
    /// A hit reason ends the bullet at its next update; None and LifeTime vanish it at once.
    void ForceDestroy(BulletDestroyReason reason);
    /// The bullet flies and looks the same but makes no hits.
    void SetDontHit(bool dontHit) { m_DontHit = dontHit; }
    bool DontHit() const { return m_DontHit; }

    /// The first valid record of the character, interactive-object and bullet hit handlers; none while it hits nothing.
    HitInfo CreateHitInfo(const Handle<Collider>& collider) override;
    void OnHitEnter(Handle<Collider> collider);
    void OnGroundEnter(Handle<Collider> collider);
    /// An opposing attack cancelled the bullet: it ends at its next update.
    void OnHitAttackCollider(const Handle<Collider>& collider);

    int32_t SyncId() const;
    const Handle<TrajectoryAbstract>& Trajectory() const;
    const Ptr<BulletData>& GetBulletData() const { return m_BulletData; }
    const Ptr<Velk::BulletStatus>& GetBulletStatus() const { return BulletStatus; }
    float Timer() const { return m_Timer; }
    const BulletHitInfo& ProcessedHitInfo() const { return m_ProcessedHitInfo; }
    bool IsPaused() const { return m_IsPause; }
    const Handle<AttackCollider>& AttackVolume() const { return m_AttackCollider; }
    const Handle<AttackCollider>& GroundDetector() const { return m_GroundHitCollider; }
    const Ptr<AttackData>& GetAttackData() const { return m_AttackData; }
    const Ptr<CharacterHitHandler>& HitHandler() const { return m_HitHandler; }

    /// Not assigned in this client.
    int32_t OwnerId = 0;
    Ptr<Velk::BulletStatus> BulletStatus;

    Action<Handle<BulletObject>, BulletDestroyReason> onDestroy;
    Action<Handle<BulletObject>> onShotSubBullet;
    Action<EffectLease> onPlayDestroyEffect;
    Action<Ptr<Nivora::Sound::SoundPlayback>> onPlaySE;
    Action<Handle<DynamicGimmickObject>> onCreateDynamicGimmick;

private:
    VELK_REFLECT(BulletObject);
    void UpdateStep() override;

    Ptr<AttackData> BuildAttackData() const;
    void SetupColliders(const Quaternion& rotation);
    void RemoveColliders();
    /// The sphere volume also detects the ground when it has the detector's size and does not scale.
    bool IsAttackVolumeGroundDetector() const;
    bool NeedsGroundDetector() const;
    void OnAttackVolumeHit(Handle<Collider> collider);
    void OnAttackVolumeEnter(Handle<Collider> collider);
    void OnDetectorEnter(Handle<Collider> collider);
    void PlayBodyEffect(const Vector3& position, const Quaternion& rotation);
    void PlayShotSound();
    void ScaleVolume(float deltaTime);
    void ShootFixedTimeBullet();
    Handle<ITargetable> FixedTimeBulletTarget() const;
    void CreateChildBullet(const Ptr<BulletData>& definition, const Vector3& position, const Quaternion& rotation);
    bool IsEnd();
    void EndHandling();
    BulletDestroyReason DecideReason();
    void PlayContactEffect(int hash, const BulletHitInfo& info);
    Quaternion EndEffectRotation() const;
    void ClearHitHandlers();

    Handle<Transform> CachedTransform;
    Handle<SceneObject> CachedSceneObject;
    Handle<PhysicsBody> m_Rigidbody;
    mutable Handle<TrajectoryAbstract> m_Trajectory;
    Ptr<BulletData> m_BulletData;
    Ptr<AttackData> m_AttackData;
    EffectLease m_BulletEffect;
    Handle<AttackCollider> m_AttackCollider;
    Handle<AttackCollider> m_GroundHitCollider;
    Ptr<CharacterHitHandler> m_HitHandler;
    Ptr<InteractiveObjectHitHandler> m_InteractiveObjectHitHandler;
    Ptr<BulletHitHandler> m_BulletHitHandler;
    Ptr<Nivora::Sound::SoundPlayback> m_LoopSound;
    bool m_IsHit = false;
    bool m_IsHitAttack = false;
    bool m_IsPause = false;
    float m_ScalingTimeLeft = 0;
    float m_Timer = 0;
    float m_LifeTime = 1;
    float m_ColliderLifeTime = 1;
    float m_CreateFixedTimeBulletTime = -1;
    BulletHitInfo m_CharacterHitInfo;
    BulletHitInfo m_GroundHitInfo;
    BulletHitInfo m_ObjectHitInfo;
    BulletHitInfo m_AttackHitInfo;
    bool m_DontHit = false;
    BulletHitInfo m_ProcessedHitInfo;
    bool m_IsGroundDetectorShared = false;
    bool m_HasGroundDetector = false;
};

} // namespace Velk
