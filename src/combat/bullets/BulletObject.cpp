/*
 * Runs one bullet from shot to end, and is reused for many shots. Shot takes over status and
 * definition, starts the trajectory, builds the attack and its colliders, and activates the object
 * last. Contact callbacks only record what was touched and put the body to sleep; the next
 * UpdateStep sees the record through IsEnd and calls Vanish. That removes the colliders, lets
 * EndHandling create follow-ups, effects and sounds and report the reason, and only then gives the
 * bullet back to the manager. Release ends a bullet without those follow-ups.
 */
#include "combat/bullets/BulletObject.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/targeting/Targeting.h"
#include "app/utility/colliders/ColliderExtension.h"
#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/CharacterHitHandler.h"
#include "combat/bullets/BulletAttackStatus.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletHitHandler.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletStatus.h"
#include "combat/bullets/Trajectories.h"
#include "engine/core/Clock.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"
#include "ingame/gimmicks/DynamicGimmickController.h"
#include "ingame/gimmicks/InteractiveObjectHitHandler.h"
#include "ingame/map/MapManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Velk {

// One bit per layer index, combined into the mask the ground detector tests against.
const int BulletObject::GROUND_LAYER =
    (1 << LayerDefine::Ground) | (1 << LayerDefine::Obstacles) | (1 << LayerDefine::ObstacleThroughCamera);

namespace {

// A raw pointer for immediate use; null without a status or when the character is gone.
Character* ShooterOf(const BulletStatus* status) {
    return status && status->Character ? status->Character.Get() : nullptr;
}

} // namespace

// Copies the poses at the moment of contact, so that the end of the bullet, handled in a later
// step, can still use them. Without a collider, the bullet's own pose stands in for the touched
// object and for the closest point.
void BulletHitInfo::Hit(const Transform& bullet, const Handle<Collider>& collider) {
    hit = true;
    currentBulletPosition = bullet.Position();
    currentBulletRotation = bullet.Rotation();
    if (!collider) {
        hitObjectPosition = currentBulletPosition;
        hitObjectRotation = currentBulletRotation;
        closetPosition = currentBulletPosition;
        return;
    }
    const Handle<Transform> touched = collider->GetTransform();
    hitObjectPosition = touched->Position();
    hitObjectRotation = touched->Rotation();
    closetPosition = ColliderExtension::ClosestPointOnCollider(*collider, currentBulletPosition);
}

// For ends that are forced without a collider: the touched object and the closest point take the
// bullet's own pose.
void BulletHitInfo::Hit(const Transform& bullet) {
    hit = true;
    currentBulletPosition = bullet.Position();
    currentBulletRotation = bullet.Rotation();
    hitObjectPosition = currentBulletPosition;
    hitObjectRotation = currentBulletRotation;
    closetPosition = currentBulletPosition;
}

// Needed once per object, not per shot. The manager calls it on creation, and Shot calls it when
// the hit handlers do not exist yet. The handlers made here are reused, initialised by each shot
// and cleared at its end.
void BulletObject::Initialize() {
    CachedTransform = GetTransform();
    CachedSceneObject = GetSceneObject();
    CachedSceneObject->SetActive(false);
    m_Rigidbody = CachedSceneObject->GetComponent<PhysicsBody>();
    if (!m_Rigidbody)
        m_Rigidbody = CachedSceneObject->AddComponent<PhysicsBody>();
    m_Rigidbody->SetUseGravity(false);
    m_Rigidbody->SetKinematic(false);
    m_HitHandler = Make<CharacterHitHandler>();
    m_InteractiveObjectHitHandler = Make<InteractiveObjectHitHandler>();
    m_BulletHitHandler = Make<BulletHitHandler>();
}

// Looked up on first use, because the manager adds the trajectory component only after Initialize
// has run. While none is found, each call looks again.
const Handle<TrajectoryAbstract>& BulletObject::Trajectory() const {
    if (!m_Trajectory)
        m_Trajectory = GetSceneObject()->GetComponent<TrajectoryAbstract>();
    return m_Trajectory;
}

int32_t BulletObject::SyncId() const {
    return BulletStatus ? BulletStatus->SyncId : 0;
}

// The shot.

void BulletObject::Shot(const Ptr<Velk::BulletStatus>& status, const Ptr<BulletData>& definition,
                        const Vector3& position, const Quaternion& rotation) {
    if (!m_HitHandler)
        Initialize();
    m_BulletData = definition;
    BulletStatus = status;
    m_IsHit = false;
    m_IsHitAttack = false;
    if (!status || !definition) {
        Vanish();
        return;
    }
    // Called for its side effect: it fills m_Trajectory, which the code below reads directly.
    Trajectory();
    // A contact in the previous flight may have left the body asleep.
    m_Rigidbody->WakeUp();
    const Handle<Character>& shooter = status->Character;
    m_HitHandler->Initialize(shooter, CachedTransform, status->AttackStatus);
    if (shooter && shooter->CharacterHit())
        m_HitHandler->onHit.Add(shooter->CharacterHit()->onHit);
    m_InteractiveObjectHitHandler->Initialize(shooter);
    m_BulletHitHandler->Initialize(Handle<BulletObject>(this), shooter);
    m_Timer = 0;
    m_LifeTime = definition->m_LifeTime;
    m_ColliderLifeTime = definition->m_ColliderLifeTime;
    // A value of -1 switches the timed bullets off, since UpdateStep asks for a due time of at
    // least 0. A start time of 0 is therefore valid and shoots on the first step.
    m_CreateFixedTimeBulletTime = definition->m_FixedTimeCreateBullet ? definition->m_FixedTimeBulletStartTime : -1;
    // The pose has to be set before SetupColliders and the trajectory, because the colliders are
    // placed at the transform's position.
    CachedTransform->SetPositionAndRotation(position, rotation);
    if (m_Trajectory)
        m_Trajectory->Initialize(m_Rigidbody, definition, status, position, rotation);
    // Reads m_LifeTime and m_ColliderLifeTime, and its result goes into the colliders, so it
    // stands between the two.
    m_AttackData = BuildAttackData();
    SetupColliders(rotation);
    // Clears the contacts of the previous flight. The flag alone is enough, because the recorded
    // poses are used only when it is set.
    for (BulletHitInfo* info : {&m_CharacterHitInfo, &m_GroundHitInfo, &m_ObjectHitInfo, &m_AttackHitInfo})
        info->hit = false;
    PlayBodyEffect(position, rotation);
    PlayShotSound();
    // The body may not have a velocity yet, so the attack starts along the bullet's forward axis;
    // UpdateStep replaces this with the velocity once there is one.
    if (m_AttackCollider && m_AttackCollider->AttackVectorType == AttackVectorType::Straight)
        m_AttackCollider->SetColliderAttackVec(CachedTransform->Forward());
    // Activated last, when trajectory, colliders, attack vector and effects are in place.
    CachedSceneObject->SetActive(true);
}

// Turns the definition and the shooter's status into the attack the volume carries. Both must be
// present, which Shot has checked.
Ptr<AttackData> BulletObject::BuildAttackData() const {
    const BulletData& definition = *m_BulletData;
    const Velk::BulletStatus& status = *BulletStatus;
    // The index counts from 1: with three action ids, index 2 picks the second entry, while 0 or 4
    // lies outside the list and gives action id 0.
    const int index = definition.m_AttackActionIndex;
    const int attackActionId = index >= 1 && static_cast<int>(status.AttackActionIds.size()) > index - 1
                                   ? status.AttackActionIds[index - 1]
                                   : 0;
    const Ptr<AttackActionModel> action = AttackData::GetAttackAction(attackActionId);
    Ptr<AttackData> attack;
    if (definition.m_IsNoDamage) {
        attack = Make<AttackData>(action, definition.m_DamageReactionType, 0.0f, 0, definition.m_HitType, nullptr,
                                  nullptr, nullptr, status.AttackType);
        attack->SetNoDamage();
    } else {
        const int count = definition.m_HitIntervalCount;
        // A collider lifetime of -1 means the volume lasts as long as the bullet. The hits are
        // spread over that span: a lifetime of 3 with a count of 6 gives an interval of 0.5, and a
        // collider lifetime of 1.2 with a count of 4 gives 0.3. A count below 1 gives 0 instead of
        // dividing by it.
        const float span = m_ColliderLifeTime == -1 ? m_LifeTime : m_ColliderLifeTime;
        const float interval = count < 1 ? 0.0f : span / static_cast<float>(count);
        attack = Make<AttackData>(action, definition.m_DamageReactionType, interval, count, definition.m_HitType,
                                  AttackData::GetBlowValue(definition.m_ActionBlowValueId),
                                  AttackData::GetKnockbackValue(definition.m_ActionKnockbackValueId),
                                  AttackData::GetHitStopValue(definition.m_ActionHitEffectValueId), status.AttackType);
        attack->m_SkillChainDamageMultiplier = status.SkillChainDamageMultiplier;
        attack->skillChainBreakMultiplier = status.SkillChainBreakMultiplier;
    }
    attack->SetSkill(status.Skill);
    attack->totalAttackCount = status.TotalAttackCount;
    return attack;
}

// One sphere can serve both purposes only if the radii are exactly equal and the volume does not
// grow; a growing volume would report the ground from further and further away.
bool BulletObject::IsAttackVolumeGroundDetector() const {
    return m_BulletData && m_BulletData->m_ColliderType == BulletColliderType::SPHERE &&
           m_BulletData->m_GroundCollisionDetectSetting.m_Radius == m_BulletData->m_SphereColliderData.m_Radius &&
           m_BulletData->m_ScalingTime <= 0;
}

// A trajectory can ask for ground contacts of its own, even when the ground does not end the
// bullet.
bool BulletObject::NeedsGroundDetector() const {
    return m_BulletData && (m_BulletData->m_IsGroundHitDelete || (m_Trajectory && m_Trajectory->IsHitGround()));
}

// Builds the attack volume from the definition's shape, attaches it to the bullet and, where
// ground contacts matter, either widens its mask or adds a second sphere. m_AttackData and the
// bullet's pose must be ready.
void BulletObject::SetupColliders(const Quaternion& rotation) {
    const BulletData& definition = *m_BulletData;
    Character* shooter = ShooterOf(BulletStatus.Get());
    // Besides the opponents, the mask holds their attack layer, so that bullets can meet other
    // attacks, and the obstacle and gimmick layers.
    const int mask =
        BulletStatus->HitTargetLayerMask | CharacterOpponentUtility::ToOpponentAttackLayerMask(BulletStatus->Group) |
        (1 << LayerDefine::Obstacles) | (1 << LayerDefine::Gimmick) | (1 << LayerDefine::ObstacleThroughCamera);
    const int layer = shooter ? CharacterGroupExtensions::ToAttackLayer(shooter->GroupType()) : 0;
    const Ptr<IHasHitHandler> owner(Handle<BulletObject>(this).Pin());
    if (definition.m_ColliderType == BulletColliderType::SPHERE) {
        // The ring flag counts only for spheres; RemoveColliders repeats this choice, so the two
        // must change together.
        m_AttackCollider = definition.m_IsRingCollider
                               ? AttackCollision::AddRing(m_AttackData, mask, owner, layer, shooter)
                               : AttackCollision::AddSphere(m_AttackData, mask, owner, layer, shooter);
        definition.m_SphereColliderData.Apply(m_AttackCollider->GetCollider<SphereCollider>());
    } else {
        m_AttackCollider = AttackCollision::AddCapsule(m_AttackData, mask, owner, layer, shooter);
        definition.m_CapsuleColliderData.Apply(m_AttackCollider->GetCollider<CapsuleCollider>());
    }
    m_AttackCollider->SetBullet(true);
    m_AttackCollider->SetColliderAttackVecType(definition.m_AttackVectorType);
    if (definition.m_Thickness > 0)
        m_AttackCollider->SetThickness(definition.m_Thickness);
    const Handle<Transform> volume = m_AttackCollider->GetTransform();
    // Parented first and placed in world space afterwards, so the volume starts exactly at the
    // bullet with the shot's rotation and then moves along with it.
    volume->SetParent(CachedTransform, KeepPose::Local);
    volume->SetPositionAndRotation(CachedTransform->Position(), rotation);
    // One handler on each volume event, which passes the contact on: a second would cost every shot an allocation.
    m_AttackCollider->onHit.Add(this, &BulletObject::OnAttackVolumeHit);
    m_AttackCollider->onEnter.Add(this, &BulletObject::OnAttackVolumeEnter);
    m_ScalingTimeLeft = definition.m_ScalingTime;
    // Tells which collider reports the ground; it has meaning only together with
    // m_HasGroundDetector, so OnAttackVolumeEnter tests both.
    m_IsGroundDetectorShared = IsAttackVolumeGroundDetector();
    m_HasGroundDetector = NeedsGroundDetector();
    if (m_HasGroundDetector) {
        // Sharing saves a second collider: the attack volume also gets the ground layers, and its
        // enter event is passed on to the detector.
        if (m_IsGroundDetectorShared)
            m_AttackCollider->SetLayerMask(m_AttackCollider->LayerMask() | GROUND_LAYER);
        else {
            if (!AttackColliderCache::IsValid())
                SceneObject::Create("AttackColliderCache")->AddComponent<AttackColliderCache>();
            m_GroundHitCollider = AttackColliderCache::I()->GetSphere();
            m_GroundHitCollider->GetSceneObject()->SetLayer(LayerDefine::Default);
            // Without a handler and attack data this sphere carries no attack; it is there for its
            // enter event.
            m_GroundHitCollider->SetHandler(nullptr);
            m_GroundHitCollider->SetAttackData(nullptr);
            m_GroundHitCollider->SetLayerMask(GROUND_LAYER);
            definition.m_GroundCollisionDetectSetting.Apply(m_GroundHitCollider->GetCollider<SphereCollider>());
            const Handle<Transform> detector = m_GroundHitCollider->GetTransform();
            detector->SetParent(CachedTransform, KeepPose::Local);
            detector->SetPositionAndRotation(CachedTransform->Position(), Quaternion::Identity());
            m_GroundHitCollider->onEnter.Add(this, &BulletObject::OnDetectorEnter);
        }
    }
}

// The bullet records the contact and stops its body before the trajectory hears of it.
void BulletObject::OnAttackVolumeHit(Handle<Collider> collider) {
    OnHitEnter(collider);
    if (m_Trajectory)
        m_Trajectory->OnHitEnter(collider);
}

// With a separate ground detector, that collider's own enter event leads to OnDetectorEnter;
// passing this one on as well would mix attack contacts into the ground test.
void BulletObject::OnAttackVolumeEnter(Handle<Collider> collider) {
    if (m_Trajectory)
        m_Trajectory->OnEnter(collider);
    if (m_HasGroundDetector && m_IsGroundDetectorShared)
        OnDetectorEnter(collider);
}

// The two reactions are independent: the bullet checks whether the contact ends it, and the
// trajectory is told only if it asked for ground contacts.
void BulletObject::OnDetectorEnter(Handle<Collider> collider) {
    OnGroundEnter(collider);
    if (m_Trajectory && m_Trajectory->IsHitGround())
        m_Trajectory->GroundEnter(collider);
}

// The effect follows the bullet's transform, and its handle is kept so that it can be paused,
// resumed and stopped. A hash of 0 means no effect for this element.
void BulletObject::PlayBodyEffect(const Vector3& position, const Quaternion& rotation) {
    const int hash = m_BulletData->ElementEffectHash(BulletData::EffectFamily::Bullet,
                                                     BulletStatus->AttackStatus ? BulletStatus->AttackStatus->Element()
                                                                                : ElementalType::None);
    if (hash == 0 || !EffectManager::IsValid())
        return;
    const BulletData& definition = *m_BulletData;
    const Quaternion extra = Quaternion::Euler(definition.m_BulletEffectRotate);
    Quaternion effectRotation = rotation;
    // When the shot's rotation is ignored, the definition's angles are used alone, even if they
    // are zero. The offset below still turns with the shot.
    if (definition.m_IsIgnoreParentRotate)
        effectRotation = extra;
    else if (definition.m_BulletEffectRotate != Vector3{})
        effectRotation = extra * rotation;
    m_BulletEffect =
        EffectManager::I()->PlayAndTrackParent(hash, position + rotation * definition.m_BulletEffectOffset,
                                               effectRotation, definition.m_BulletEffectScale, CachedTransform);
}

void BulletObject::PlayShotSound() {
    const BulletData& definition = *m_BulletData;
    if (definition.m_BeginSoundId <= 0)
        return;
    const Ptr<Nivora::Sound::SoundPlayback> playback = SoundManager::PlaySE(
        definition.m_BeginSoundId, 1, 1, definition.m_IsLoopBeginSound, CachedTransform, SoundDef::TYPE::SE, true);
    onPlaySE(playback);
    // Only a looping sound is kept, because it has to be paused with the bullet and stopped at its
    // end; a single sound plays out by itself.
    if (definition.m_IsLoopBeginSound)
        m_LoopSound = playback;
}

// The flight.

void BulletObject::UpdateStep() {
    // Returning before the timer is advanced makes a pause stop the lifetime, the scaling and the
    // timed bullets together.
    if (m_IsPause || !m_BulletData)
        return;
    const float deltaTime = Clock::DeltaTime();
    m_Timer += deltaTime;
    // Contacts recorded since the last step take effect here. Nothing more may run after Vanish,
    // because the bullet then lies in the pool.
    if (IsEnd()) {
        Vanish();
        return;
    }
    if (m_AttackCollider) {
        // A body at rest keeps its last attack vector, since a zero velocity has no direction.
        if (m_AttackCollider->AttackVectorType == AttackVectorType::Straight && m_Rigidbody->Velocity() != Vector3{})
            m_AttackCollider->SetColliderAttackVec(m_Rigidbody->Velocity());
        ScaleVolume(deltaTime);
    }
    // Both 0 and -1 mean no early removal. With a collider lifetime of 0.5 and steps of 0.2, the
    // colliders go at 0.6, on the third step, while the bullet flies on. Later steps come here
    // again and find nothing to remove.
    if (m_ColliderLifeTime > 0 && m_ColliderLifeTime < m_Timer)
        RemoveColliders();
    if (m_CreateFixedTimeBulletTime >= 0 && m_CreateFixedTimeBulletTime < m_Timer)
        ShootFixedTimeBullet();
}

// Grows the sphere linearly from its own radius to m_ScalingRadius. With a scaling time of 2, a
// radius of 1 and a target of 3, 0.5 seconds leave 1.5, so t is 0.25 and the radius 1.5. A volume
// without a sphere collider is left as it is.
void BulletObject::ScaleVolume(float deltaTime) {
    const BulletData& definition = *m_BulletData;
    if (!(definition.m_ScalingTime > 0) || !(m_ScalingTimeLeft > 0))
        return;
    m_ScalingTimeLeft -= deltaTime;
    const Handle<SphereCollider> sphere = m_AttackCollider->GetCollider<SphereCollider>();
    if (!sphere)
        return;
    // The last step usually takes the remaining time below 0; the clamp then lands on the target
    // radius instead of passing it.
    const float t = std::clamp(1 - m_ScalingTimeLeft / definition.m_ScalingTime, 0.0f, 1.0f);
    const float from = definition.m_SphereColliderData.m_Radius;
    sphere->SetRadius(from + (definition.m_ScalingRadius - from) * t);
}

// Chooses what a timed bullet is aimed at. None is a normal answer, and the bullet then leaves
// with the definition's own rotation.
Handle<ITargetable> BulletObject::FixedTimeBulletTarget() const {
    switch (m_BulletData->m_FixedTimeBulletLookAtTargetType) {
    case FixedTimeBulletTargetType::NearSearch:
        if (BulletStatus->Group == CharacterGroup::Player) {
            if (!EnemyManager::IsValid())
                return nullptr;
            Handle<Character> nearest;
            float best = 0;
            for (const Ptr<EnemyPopState>& slot : EnemyManager::I()->EnemyList()) {
                if (!slot || !slot->Enemy)
                    continue;
                // Squared distances are enough for finding the nearest. The first enemy found is
                // taken whatever its distance, so the starting value of best plays no part.
                const float distance = slot->Enemy->GetSqrMagnitude(CachedTransform->Position());
                if (!nearest || distance < best) {
                    nearest = slot->Enemy;
                    best = distance;
                }
            }
            return Handle<ITargetable>(nearest);
        }
        // Here the search has a single candidate, the current player character. Groups other than
        // player and enemy find nothing.
        if (BulletStatus->Group == CharacterGroup::Enemy && CharacterManager::IsValid())
            return Handle<ITargetable>(CharacterManager::I()->CurrentPlayerCharacter());
        return nullptr;
    case FixedTimeBulletTargetType::CharacterTarget:
        if (BulletStatus->Character && BulletStatus->Character->GetTargeting())
            return BulletStatus->Character->GetTargeting()->TargetObjectHandle();
        return nullptr;
    case FixedTimeBulletTargetType::Target:
        return BulletStatus->TargetObject;
    default:
        return nullptr;
    }
}

// The launch point and the default rotation are relative to the bullet's current pose; a target
// replaces the rotation altogether.
void BulletObject::ShootFixedTimeBullet() {
    const BulletData& definition = *m_BulletData;
    const Vector3 launch = CachedTransform->TransformPoint(definition.m_FixedTimeBulletOffset);
    Quaternion rotation = CachedTransform->Rotation() * Quaternion::Euler(definition.m_FixedTimeBulletRotate);
    if (const Handle<ITargetable> target = FixedTimeBulletTarget()) {
        const Vector3 direction = target->GetBulletTargetPosition() - launch;
        // If the target sits exactly on the launch point there is no direction to look along, so
        // the default rotation stays.
        if (direction.SqrMagnitude() > 0) {
            rotation = Quaternion::LookRotation(direction);
            if (definition.m_IsFixedTimeBulletLookTarget)
                if (const auto attach = m_Trajectory.As<NodeAttachBulletTrajectory>())
                    attach->OnShotFixedTimeBullet(direction);
        }
    }
    CreateChildBullet(definition.m_FixedTimeCreateBullet, launch, rotation);
    // Added to the due time and not to the timer, so a late step does not shift the rhythm: a
    // start of 1 and an interval of 0.5 give due times of 1, 1.5 and 2. At most one bullet is shot
    // per step, and missed ones are made up in the following steps.
    m_CreateFixedTimeBulletTime += definition.m_FixedTimeBulletIntervalTime;
}

// The child shares this bullet's status, and so its shooter, target and attack values, but has its
// own definition.
void BulletObject::CreateChildBullet(const Ptr<BulletData>& definition, const Vector3& position,
                                     const Quaternion& rotation) {
    if (!BulletManager::IsValid())
        return;
    const Handle<BulletObject> child = BulletManager::I()->Get(definition);
    if (!child)
        return;
    // Passed on before the shot, so that the children of a bullet that hits nothing hit nothing
    // either.
    child->SetDontHit(m_DontHit);
    child->Shot(BulletStatus, definition, position, rotation);
    onShotSubBullet(child);
}

// Contacts.

HitInfo BulletObject::CreateHitInfo(const Handle<Collider>& collider) {
    if (m_DontHit || !m_HitHandler)
        return HitInfo::Invalid();
    HitInfo info = m_HitHandler->CreateHitInfo(collider);
    if (!info.IsValid())
        info = m_InteractiveObjectHitHandler->CreateHitInfo(collider);
    if (!info.IsValid())
        info = m_BulletHitHandler->CreateHitInfo(collider);
    return info.IsValid() ? info : HitInfo::Invalid();
}

// Records a contact that should end the bullet: a gimmick, or the body or hit layer of an
// opponent. The bullet is not ended inside the callback; IsEnd finds the record in the next step.
void BulletObject::OnHitEnter(Handle<Collider> collider) {
    if (!m_BulletData || !BulletStatus || !collider || !m_BulletData->m_IsCharacterHitDelete)
        return;
    const int layer = collider->GetSceneObject()->Layer();
    const CharacterGroup group = BulletStatus->Group;
    if (layer != LayerDefine::Gimmick && !CharacterOpponentUtility::IsOpponentLayer(group, layer) &&
        !CharacterOpponentUtility::IsOpponentHitLayer(group, layer))
        return;
    m_CharacterHitInfo.Hit(*CachedTransform, collider);
    // Stops the body where it touched, so that it does not fly on until the next step.
    m_Rigidbody->Sleep();
}

void BulletObject::OnGroundEnter(Handle<Collider> collider) {
    // The timer must have passed one step, so a bullet shot while already touching the ground is
    // not ended by that contact. At a steady 0.02, contacts after the first step still fail (0.02
    // is not above 0.02), and those after the second count.
    if (!m_BulletData || !collider || !(m_Timer > Clock::DeltaTime()))
        return;
    const int layer = collider->GetSceneObject()->Layer();
    bool touched = false;
    if (layer == LayerDefine::Ground && m_BulletData->m_IsGroundHitDelete) {
        m_GroundHitInfo.Hit(*CachedTransform, collider);
        touched = true;
    }
    // Obstacles that are mere triggers do not stop a bullet; for the ground layer above no such
    // test is made.
    if (m_BulletData->m_IsObjectHitDelete && !collider->IsTrigger() &&
        (layer == LayerDefine::ObstacleThroughCamera || layer == LayerDefine::Obstacles)) {
        m_ObjectHitInfo.Hit(*CachedTransform, collider);
        touched = true;
    }
    if (touched)
        m_Rigidbody->Sleep();
}

// Takes the contact as given, without testing layers or the definition's delete settings.
void BulletObject::OnHitAttackCollider(const Handle<Collider>& collider) {
    m_AttackHitInfo.Hit(*CachedTransform, collider);
    m_Rigidbody->Sleep();
}

// More than a question: it also sets m_IsHit and m_IsHitAttack, which EndHandling reads to choose
// follow-ups and sounds. The lifetime is tested first, so a bullet that runs out of time in the
// same step does not get these flags.
bool BulletObject::IsEnd() {
    if (m_Timer > m_LifeTime)
        return true;
    if (!m_BulletData)
        return false;
    if (m_CharacterHitInfo.hit || m_GroundHitInfo.hit || m_ObjectHitInfo.hit) {
        m_IsHit = true;
        return true;
    }
    // Reached only without another contact, so a hit on a character, the ground or an object takes
    // precedence over one by an attack.
    if (m_AttackHitInfo.hit) {
        m_IsHit = true;
        m_IsHitAttack = true;
        return true;
    }
    return false;
}

// The hit reasons only record a contact at the bullet's own position, and the bullet ends in its
// next UpdateStep, as after a real contact. None and LifeTime end it at once.
void BulletObject::ForceDestroy(BulletDestroyReason reason) {
    switch (reason) {
    case BulletDestroyReason::HitCharacter:
        m_CharacterHitInfo.Hit(*CachedTransform);
        break;
    case BulletDestroyReason::HitGround:
        m_GroundHitInfo.Hit(*CachedTransform);
        break;
    case BulletDestroyReason::HitObject:
        m_ObjectHitInfo.Hit(*CachedTransform);
        break;
    case BulletDestroyReason::HitAttack:
        m_AttackHitInfo.Hit(*CachedTransform);
        break;
    case BulletDestroyReason::None:
    case BulletDestroyReason::LifeTime:
        Vanish();
        break;
    }
}

// The end.

void BulletObject::RemoveColliders() {
    Character* shooter = ShooterOf(BulletStatus.Get());
    // Each volume has to go back by the route that matches how SetupColliders made it, so
    // m_BulletData must still be set here.
    if (m_AttackCollider) {
        // The volume's callbacks go with it; the cache hands it out clean.
        if (m_BulletData && m_BulletData->m_ColliderType == BulletColliderType::CAPSULE)
            AttackCollision::RemoveCapsule(m_AttackCollider, shooter);
        else if (m_BulletData && m_BulletData->m_IsRingCollider)
            AttackCollision::RemoveRing(m_AttackCollider, shooter);
        else
            AttackCollision::RemoveSphere(m_AttackCollider, shooter);
    }
    if (m_GroundHitCollider) {
        m_GroundHitCollider->Remove();
        if (AttackColliderCache::IsValid())
            AttackColliderCache::I()->ReturnSphere(m_GroundHitCollider);
    }
    m_GroundHitCollider = nullptr;
    m_AttackCollider = nullptr;
}

void BulletObject::ClearHitHandlers() {
    if (m_HitHandler)
        m_HitHandler->Clear();
    if (m_InteractiveObjectHitHandler)
        m_InteractiveObjectHitHandler->Clear();
    if (m_BulletHitHandler)
        m_BulletHitHandler->Clear();
}

// The return to the pool comes last: EndHandling may ask the manager for a follow-up bullet of the
// same kind, and a bullet already in the pool could be handed out as its own child.
void BulletObject::Vanish() {
    RemoveColliders();
    ClearHitHandlers();
    EndHandling();
    if (BulletManager::IsValid())
        BulletManager::I()->Return(Handle<BulletObject>(this));
}

void BulletObject::Release(bool isReturnToPool) {
    RemoveColliders();
    ClearHitHandlers();
    // Cleared after RemoveColliders, which needs the shape, and before EndHandling, which then
    // skips the follow-up bullet, the end effect and the end sound and reports the reason None.
    m_BulletData = nullptr;
    EndHandling();
    if (isReturnToPool) {
        if (BulletManager::IsValid())
            BulletManager::I()->Return(Handle<BulletObject>(this));
    } else
        DestroyImmediately(CachedSceneObject);
}

// The body effect can be turned differently from the bullet, so the end effect continues its
// rotation while it exists.
Quaternion BulletObject::EndEffectRotation() const {
    return m_BulletEffect ? m_BulletEffect->GetTransform()->Rotation() : CachedTransform->Rotation();
}

void BulletObject::PlayContactEffect(int hash, const BulletHitInfo& info) {
    if (hash == 0 || !EffectManager::IsValid())
        return;
    // Uses the pose recorded at the contact, not the present one.
    onPlayDestroyEffect(EffectManager::I()->Play(hash, info.currentBulletPosition, info.currentBulletRotation));
}

// Picks the reason by a fixed precedence of character, ground, object and attack, stores the
// matching contact and plays its effect. A recorded contact counts only if the definition lets
// that kind delete the bullet: a forced ground hit without m_IsGroundHitDelete, and with no other
// contact, comes out as LifeTime.
BulletDestroyReason BulletObject::DecideReason() {
    const BulletData& definition = *m_BulletData;
    const ElementalType element =
        BulletStatus && BulletStatus->AttackStatus ? BulletStatus->AttackStatus->Element() : ElementalType::None;
    if (m_CharacterHitInfo.hit && definition.m_IsCharacterHitDelete) {
        m_ProcessedHitInfo = m_CharacterHitInfo;
        PlayContactEffect(definition.ElementEffectHash(BulletData::EffectFamily::CharacterHit, element),
                          m_CharacterHitInfo);
        return BulletDestroyReason::HitCharacter;
    }
    if (m_GroundHitInfo.hit && definition.m_IsGroundHitDelete) {
        m_ProcessedHitInfo = m_GroundHitInfo;
        PlayContactEffect(definition.ElementEffectHash(BulletData::EffectFamily::GroundHit, element), m_GroundHitInfo);
        // Ending on the ground may also leave a gimmick at the bullet's position, turned like the
        // body effect if there is one.
        if (definition.m_CreateDynamicGimmickType != DynamicGimmickType::None && MapManager::IsValid())
            if (const Ptr<DynamicGimmickController>& controller = MapManager::I()->GetDynamicGimmickController())
                onCreateDynamicGimmick(
                    controller->Set(definition.m_CreateDynamicGimmickType, CachedTransform->Position(),
                                    m_BulletEffect ? EndEffectRotation() : Quaternion::Identity(), BulletStatus));
        return BulletDestroyReason::HitGround;
    }
    if (m_ObjectHitInfo.hit && definition.m_IsObjectHitDelete) {
        m_ProcessedHitInfo = m_ObjectHitInfo;
        PlayContactEffect(definition.ElementEffectHash(BulletData::EffectFamily::ObjectHit, element), m_ObjectHitInfo);
        return BulletDestroyReason::HitObject;
    }
    if (m_IsHitAttack) {
        m_ProcessedHitInfo = m_AttackHitInfo;
        return BulletDestroyReason::HitAttack;
    }
    return BulletDestroyReason::LifeTime;
}

// Does everything that goes with a bullet's end, in an order that matters: follow-ups first, while
// status, effect and no-hit mark are still those of this flight, then the listeners, then the
// reset for the next shot.
void BulletObject::EndHandling() {
    BulletDestroyReason reason = BulletDestroyReason::None;
    if (m_BulletData) {
        const BulletData& definition = *m_BulletData;
        const ElementalType element =
            BulletStatus && BulletStatus->AttackStatus ? BulletStatus->AttackStatus->Element() : ElementalType::None;
        // A bullet stopped by an attack has its own switch. Otherwise m_IsHitDestroyCreateBullet
        // limits the follow-up to hits, so with it set, a bullet that merely runs out of time
        // leaves none.
        const bool createFollowUp = m_IsHitAttack ? !definition.m_IgnoreCreateBulletOnHitAttack
                                                  : !definition.m_IsHitDestroyCreateBullet || m_IsHit;
        if (createFollowUp && definition.m_DestroyCreateBullet)
            CreateChildBullet(definition.m_DestroyCreateBullet, CachedTransform->Position(),
                              CachedTransform->Rotation());
        const bool endEffectAllowed = !definition.m_IsHitDestroyCreateEffect || m_IsHit;
        const int endHash = definition.ElementEffectHash(BulletData::EffectFamily::DestroyCreate, element);
        if (endEffectAllowed && endHash != 0 && EffectManager::IsValid()) {
            // A bullet attached to a node plays its end effect on that node, so the effect keeps
            // following it after the bullet is gone.
            const auto attach = m_Trajectory.As<NodeAttachBulletTrajectory>();
            const EffectLease effect =
                attach && attach->Node()
                    ? EffectManager::I()->PlayAndTrackParent(endHash, CachedTransform->Position(), EndEffectRotation(),
                                                             Vector3::One(), attach->Node())
                    : EffectManager::I()->Play(endHash, CachedTransform->Position(), EndEffectRotation());
            onPlayDestroyEffect(effect);
        }
        // An end by a hit and an end by time have separate sounds; an id of 0 or less is silent.
        const int soundId = m_IsHit ? definition.m_DestroySoundId : definition.m_LifeTimeDestroySoundId;
        if (soundId > 0)
            onPlaySE(SoundManager::PlaySE(soundId, 1, 1, false, CachedTransform, SoundDef::TYPE::SE,
                                          static_cast<bool>(onPlaySE)));
        reason = DecideReason();
    }
    if (BulletStatus)
        BulletStatus->OnPreDestroyBullet();
    // Stopped only now, because the end effect and the gimmick above take their rotation from this
    // effect.
    if (m_BulletEffect) {
        m_BulletEffect->Stop();
        m_BulletEffect->Release();
    }
    m_BulletEffect = nullptr;
    if (m_LoopSound)
        m_LoopSound->Stop();
    m_LoopSound = nullptr;
    // Listeners hear of the end before the mark is reset and the trajectory released, and before
    // the bullet is returned or destroyed.
    onDestroy(Handle<BulletObject>(this), reason);
    // Reset so that the next shot of this pooled bullet can hit again; follow-ups have already
    // taken their copy.
    m_DontHit = false;
    if (m_Trajectory)
        m_Trajectory->Release();
}

// The early return keeps a repeated call from pausing effect, sound and trajectory twice;
// m_IsPause also halts UpdateStep.
void BulletObject::Pause() {
    if (m_IsPause)
        return;
    m_IsPause = true;
    if (m_BulletEffect)
        m_BulletEffect->Pause();
    if (m_LoopSound)
        m_LoopSound->Pause();
    if (m_Trajectory)
        m_Trajectory->Pause();
}

// Undoes Pause for the same three parts, and does nothing for a bullet that was not paused.
void BulletObject::Resume() {
    if (!m_IsPause)
        return;
    m_IsPause = false;
    if (m_BulletEffect)
        m_BulletEffect->Resume();
    if (m_LoopSound)
        m_LoopSound->UnPause();
    if (m_Trajectory)
        m_Trajectory->Resume();
}

VELK_REGISTER(BulletObject) {}

} // namespace Velk
