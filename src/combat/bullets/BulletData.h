#pragma once

#include "combat/attack/AttackData.h"
#include "data/GameEnums.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Asset.h"
#include "ingame/gimmicks/DynamicGimmickType.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Engine {
class CapsuleCollider;
class SphereCollider;
} // namespace Engine

namespace Velk {

VELK_ENUM(BulletColliderType, SPHERE = 0, CAPSULE = 1);
VELK_ENUM(BulletColliderAxis, NONE = -1, X = 0, Y = 1, Z = 2);
/// What the repeated shots of a flying bullet aim at.
VELK_ENUM(FixedTimeBulletTargetType, Default = 0, Target = 1, CharacterTarget = 2, NearSearch = 3);

/// The size of a bullet's volume.
struct BulletSphereColliderData {
    float m_Radius = 1;

    /// Centres the sphere and gives it the radius; nothing without a sphere.
    void Apply(const Handle<SphereCollider>& collider) const;
};

struct BulletCapsuleColliderData {
    float m_Radius = 1;
    float m_Height = 1;
    BulletColliderAxis m_Axis = BulletColliderAxis::NONE;

    /// Centres the capsule and gives it its size and axis (along z without one); nothing without a capsule.
    void Apply(const Handle<CapsuleCollider>& collider) const;
};

/// A bullet definition, one asset per bullet id: how its hits damage, how it looks and sounds, how long and fast it
/// flies, its volume, the contacts that end it, and what it leaves behind or fires while it flies. One kind per
/// trajectory adds the trajectory's values. Read-only in play but for the id and the effect hashes, which loading and
/// the collection of its effect names fill in.
class BulletData : public Asset {
public:
    /// The effects of five families that a bullet plays, each with variants by element.
    VELK_MEMBER_ENUM(EffectFamily, Bullet = 0, CharacterHit = 1, ObjectHit = 2, GroundHit = 3, DestroyCreate = 4);
    static constexpr int EFFECT_FAMILY_COUNT = 5;

    /// The effect names of this definition and of every follow-up and repeated bullet reachable from it, for a
    /// shooter of that element; each definition counts once, so that definitions naming each other end the walk.
    std::vector<std::string> GetEffectNames(ElementalType element);
    /// The distinct map gimmick kinds that this definition and every bullet reachable from it create.
    std::vector<DynamicGimmickType> GetDynamicGimmickTypes() const;
    /// Appends the names that this definition needs for the element and fills its hashes.
    virtual void GetEffectNameList(std::vector<std::string>& names, ElementalType element);

    /// The common hash of the family, or the element's variant; 0 means no effect.
    int ElementEffectHash(EffectFamily family, ElementalType element) const;
    int EffectHash(EffectFamily family) const { return m_EffectHashes.at(static_cast<size_t>(family)); }

    bool IsCapsule() const { return m_ColliderType == BulletColliderType::CAPSULE; }
    /// The radius of the volume's shape: the capsule's for a capsule, else the sphere's.
    float ColliderRadius() const {
        return IsCapsule() ? m_CapsuleColliderData.m_Radius : m_SphereColliderData.m_Radius;
    }
    int HitDestroySoundId() const { return m_DestroySoundId; }

    /// The bullet id, written when the manager loads it.
    int32_t Id = 0;

    int32_t m_AttackActionIndex = 0;
    bool m_IsNoDamage = false;
    AttackVectorType m_AttackVectorType = AttackVectorType::Straight;
    DamageReactionType m_DamageReactionType = DamageReactionType::Damage;
    int32_t m_HitIntervalCount = 0;
    HitType m_HitType = HitType::None;
    int32_t m_ActionBlowValueId = 0;
    int32_t m_ActionKnockbackValueId = 0;
    int32_t m_ActionHitEffectValueId = 0;
    std::string m_BulletEffectName;
    ElementEffectsStruct m_ElementBulletEffects;
    Vector3 m_BulletEffectOffset;
    Vector3 m_BulletEffectScale = Vector3::One();
    Vector3 m_BulletEffectRotate;
    bool m_IsIgnoreParentRotate = false;
    float m_LifeTime = 10;
    float m_Speed = 10;
    /// Above 0 the volume goes at that age; -1 keeps it for the bullet's life.
    float m_ColliderLifeTime = -1;
    BulletColliderType m_ColliderType = BulletColliderType::SPHERE;
    bool m_IsRingCollider = false;
    BulletSphereColliderData m_SphereColliderData;
    BulletCapsuleColliderData m_CapsuleColliderData;
    float m_Thickness = 0;
    float m_ScalingRadius = 1;
    float m_ScalingTime = 0;
    bool m_IsCharacterHitDelete = true;
    bool m_IsObjectHitDelete = true;
    bool m_IsGroundHitDelete = true;
    /// Opposing attacks cancel the bullet, unless it ignores their attack type.
    bool m_IsAttackHitDelete = false;
    bool m_IgnoreHitDeleteFromPhysicalAttack = false;
    bool m_IgnoreHitDeleteFromMagicalAttack = false;
    /// Cancelled by a bullet that cancels others on contact (`m_IsCheckVanishingOtherBullet`).
    bool m_IsCheckVanishedOnHit = false;
    bool m_IsCheckVanishingOtherBullet = false;
    /// Its radius is also the height at which a parabolic bullet that stops on the ground rests.
    BulletSphereColliderData m_GroundCollisionDetectSetting;
    std::string m_CharacterHitEffectName;
    ElementEffectsStruct m_ElementCharacterHitEffects;
    std::string m_ObjectHitEffectName;
    ElementEffectsStruct m_ElementObjectHitEffects;
    std::string m_GroundHitEffectName;
    ElementEffectsStruct m_ElementGroundHitEffects;
    std::string m_DestroyCreateEffectName;
    ElementEffectsStruct m_ElementDestroyCreateEffects;
    bool m_IsHitDestroyCreateEffect = true;
    Ptr<BulletData> m_DestroyCreateBullet;
    bool m_IsHitDestroyCreateBullet = true;
    bool m_IgnoreCreateBulletOnHitAttack = false;
    /// The bullet is not cancelled by attacks, and its own volume cancels none.
    bool m_IgnoreHitAttack = false;
    DynamicGimmickType m_CreateDynamicGimmickType = DynamicGimmickType::None;
    int32_t m_BeginSoundId = 0;
    int32_t m_DestroySoundId = 0;
    int32_t m_LifeTimeDestroySoundId = 0;
    bool m_IsLoopBeginSound = false;
    Ptr<BulletData> m_FixedTimeCreateBullet;
    float m_FixedTimeBulletStartTime = 1;
    float m_FixedTimeBulletIntervalTime = 1;
    FixedTimeBulletTargetType m_FixedTimeBulletLookAtTargetType = FixedTimeBulletTargetType::Default;
    Vector3 m_FixedTimeBulletOffset;
    Vector3 m_FixedTimeBulletRotate;
    bool m_IsFixedTimeBulletLookTarget = false;

protected:
    /// Appends the marker effect of a trajectory kind and keeps its hash.
    static void AppendTargetPointEffect(std::vector<std::string>& names, const std::string& name, int& hash);

private:
    VELK_REFLECT(BulletData);
    struct Family;
    Family FamilyOf(EffectFamily family) const;

    std::array<int, EFFECT_FAMILY_COUNT> m_EffectHashes{};
    std::array<std::vector<int>, EFFECT_FAMILY_COUNT> m_ElementEffectHashes;
};

/// Flies straight, at a constant speed or along a distance curve.
class LinearBulletData final : public BulletData {
public:
    void GetEffectNameList(std::vector<std::string>& names, ElementalType element) override;

    bool m_IsMoveAnimation = false;
    float m_MoveAnimationDistance = 0;
    float m_MoveAnimationTime = 0;
    Curve m_MoveAnimationCurve = Curve::Linear(0, 0, 1, 1);
    std::string m_TargetPointEffectName;
    float m_TargetPointEffectScale = 1;
    int TargetPointEffectHash = 0;

private:
    VELK_REFLECT(LinearBulletData);
};

/// Flies a ballistic arc.
class ParabolicBulletData final : public BulletData {
public:
    void GetEffectNameList(std::vector<std::string>& names, ElementalType element) override;

    float m_ParabolicAngle = 45;
    float m_GravityScale = 1;
    std::string m_TargetPointEffectName;
    bool m_IsStopOnGrounded = false;
    bool m_IsAutoTargetAngle = false;
    bool m_IsAutoTargetPrediction = false;
    float m_TargetPointEffectStartTime = 0;
    bool m_IsSpeedAnim = false;
    float m_SpeedAnimTime = 0;
    Curve m_SpeedAnimCurve = Curve::Linear(0, 0, 1, 1);
    int TargetPointEffectHash = 0;

private:
    VELK_REFLECT(ParabolicBulletData);
};

/// Flies along a swinging heading.
class CurveBulletData final : public BulletData {
public:
    float m_CurveAngle = 0;
    Curve m_CurveAnim = Curve::Linear(0, 0, 1, 0);
    Curve m_TimeAnim = Curve::Linear(0, 1, 1, 1);
    Vector3 m_CurveAxis = Vector3::Up();
    float m_LoopTime = 1;

private:
    VELK_REFLECT(CurveBulletData);
};

/// Turns toward its target.
class HomingBulletData final : public BulletData {
public:
    float m_HomingLimitAngle = 0;
    float m_HomingLimitChangeStartTime = 0;
    float m_HomingLimitChangeAngle = 0;
    bool m_HomingHeightLock = false;

private:
    VELK_REFLECT(HomingBulletData);
};

/// Flies straight and then bends down.
class FallBulletData final : public BulletData {
public:
    void GetEffectNameList(std::vector<std::string>& names, ElementalType element) override;

    float m_BeginFallTIme = 0;
    float m_GravityRate = 1;
    std::string m_TargetPointEffectName;
    float m_TargetPointEffectScale = 1;
    int TargetPointEffectHash = 0;

private:
    VELK_REFLECT(FallBulletData);
};

/// Held at a node of its shooter.
class NodeAttachBulletData final : public BulletData {
public:
    static constexpr const char* DEFAULT_NODE_NAME = "c_move";

    /// The node to hold to: the default one when none is named.
    const std::string& NodeName() const;

    std::string m_NodeName;
    Vector3 m_NodeOffset;
    Quaternion m_NodeRotation = Quaternion::Identity();
    float m_FixedTimeBulletShotStopTime = 0;

private:
    VELK_REFLECT(NodeAttachBulletData);
};

} // namespace Velk
