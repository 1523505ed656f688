/*
 * Registers the fields of the bullet definitions, sizes colliders from them and collects the
 * effects and gimmick kinds that a bullet and its follow-ups need. Collecting the effect names
 * also fills the hashes of each definition visited, so it has to come before the hash lookups,
 * which give 0 until then. Both collections share one walk over the child bullets, and the virtual
 * name list lets a trajectory kind add its marker effect.
 */
#include "combat/bullets/BulletData.h"

#include "engine/physics/ShapeColliders.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

VELK_REGISTER(BulletSphereColliderData) {
    VELK_FIELDS(m_Radius);
}

VELK_REGISTER(BulletCapsuleColliderData) {
    VELK_FIELDS(m_Radius, m_Height, m_Axis);
}

// The id and the effect hashes are left out because they are filled in at run time. The trajectory
// kinds below register just the fields they add, and leave out their marker hash for the same
// reason.
VELK_REGISTER(BulletData) {
    VELK_FIELDS(m_AttackActionIndex, m_IsNoDamage, m_AttackVectorType, m_DamageReactionType, m_HitIntervalCount,
                m_HitType, m_ActionBlowValueId, m_ActionKnockbackValueId, m_ActionHitEffectValueId, m_BulletEffectName,
                m_ElementBulletEffects, m_BulletEffectOffset, m_BulletEffectScale, m_BulletEffectRotate,
                m_IsIgnoreParentRotate, m_LifeTime, m_Speed, m_ColliderLifeTime, m_ColliderType, m_IsRingCollider,
                m_SphereColliderData, m_CapsuleColliderData, m_Thickness, m_ScalingRadius, m_ScalingTime,
                m_IsCharacterHitDelete, m_IsObjectHitDelete, m_IsGroundHitDelete, m_IsAttackHitDelete,
                m_IgnoreHitDeleteFromPhysicalAttack, m_IgnoreHitDeleteFromMagicalAttack, m_IsCheckVanishedOnHit,
                m_IsCheckVanishingOtherBullet, m_GroundCollisionDetectSetting, m_CharacterHitEffectName,
                m_ElementCharacterHitEffects, m_ObjectHitEffectName, m_ElementObjectHitEffects, m_GroundHitEffectName,
                m_ElementGroundHitEffects, m_DestroyCreateEffectName, m_ElementDestroyCreateEffects,
                m_IsHitDestroyCreateEffect, m_DestroyCreateBullet, m_IsHitDestroyCreateBullet,
                m_IgnoreCreateBulletOnHitAttack, m_IgnoreHitAttack, m_CreateDynamicGimmickType, m_BeginSoundId,
                m_DestroySoundId, m_LifeTimeDestroySoundId, m_IsLoopBeginSound, m_FixedTimeCreateBullet,
                m_FixedTimeBulletStartTime, m_FixedTimeBulletIntervalTime, m_FixedTimeBulletLookAtTargetType,
                m_FixedTimeBulletOffset, m_FixedTimeBulletRotate, m_IsFixedTimeBulletLookTarget);
}

VELK_REGISTER(LinearBulletData) {
    VELK_FIELDS(m_IsMoveAnimation, m_MoveAnimationDistance, m_MoveAnimationTime, m_MoveAnimationCurve,
                m_TargetPointEffectName, m_TargetPointEffectScale);
}

VELK_REGISTER(ParabolicBulletData) {
    VELK_FIELDS(m_ParabolicAngle, m_GravityScale, m_TargetPointEffectName, m_IsStopOnGrounded, m_IsAutoTargetAngle,
                m_IsAutoTargetPrediction, m_TargetPointEffectStartTime, m_IsSpeedAnim, m_SpeedAnimTime,
                m_SpeedAnimCurve);
}

VELK_REGISTER(CurveBulletData) {
    VELK_FIELDS(m_CurveAngle, m_CurveAnim, m_TimeAnim, m_CurveAxis, m_LoopTime);
}

VELK_REGISTER(HomingBulletData) {
    VELK_FIELDS(m_HomingLimitAngle, m_HomingLimitChangeStartTime, m_HomingLimitChangeAngle, m_HomingHeightLock);
}

VELK_REGISTER(FallBulletData) {
    VELK_FIELDS(m_BeginFallTIme, m_GravityRate, m_TargetPointEffectName, m_TargetPointEffectScale);
}

VELK_REGISTER(NodeAttachBulletData) {
    VELK_FIELDS(m_NodeName, m_NodeOffset, m_NodeRotation, m_FixedTimeBulletShotStopTime);
}

// ---- Volumes ----

void BulletSphereColliderData::Apply(const Handle<SphereCollider>& collider) const {
    if (!collider)
        return;
    collider->SetCenter(Vector3::Zero());
    collider->SetRadius(m_Radius);
}

void BulletCapsuleColliderData::Apply(const Handle<CapsuleCollider>& collider) const {
    if (!collider)
        return;
    collider->SetCenter(Vector3::Zero());
    collider->SetRadius(m_Radius);
    collider->SetHeight(m_Height);
    // NONE is -1 and has to be caught before the cast. The other axes are cast by number, so the
    // values of both enums must stay in step.
    collider->SetDirection(m_Axis == BulletColliderAxis::NONE ? CapsuleAxis::Z
                                                              : static_cast<CapsuleAxis>(static_cast<int>(m_Axis)));
}

// ---- Effects ----

struct BulletData::Family {
    // Both members refer into the definition, so a Family must not outlive the BulletData it came
    // from.
    const std::string& name;
    const ElementEffectsStruct& elements;
};

BulletData::Family BulletData::FamilyOf(EffectFamily family) const {
    switch (family) {
    case EffectFamily::Bullet:
        return {m_BulletEffectName, m_ElementBulletEffects};
    case EffectFamily::CharacterHit:
        return {m_CharacterHitEffectName, m_ElementCharacterHitEffects};
    case EffectFamily::ObjectHit:
        return {m_ObjectHitEffectName, m_ElementObjectHitEffects};
    case EffectFamily::GroundHit:
        return {m_GroundHitEffectName, m_ElementGroundHitEffects};
    // Takes DestroyCreate, and also a value outside the enum.
    default:
        return {m_DestroyCreateEffectName, m_ElementDestroyCreateEffects};
    }
}

void BulletData::GetEffectNameList(std::vector<std::string>& names, ElementalType element) {
    for (int i = 0; i < EFFECT_FAMILY_COUNT; ++i) {
        const Family family = FamilyOf(static_cast<EffectFamily>(i));
        // A family without a common name is skipped even if it has element variants, and its hash
        // stays 0, which means no effect.
        if (family.name.empty())
            continue;
        // The list gets the name for the requested element, while the hash below is taken from the
        // common name, so it does not depend on the shooter.
        names.push_back(family.elements.GetEffectName(element, family.name));
        const int hash = EffectManager::NameToHash(family.name);
        m_EffectHashes.at(static_cast<size_t>(i)) = hash;
        // The table covers the elements together and is built once. A later call for another
        // element appends other names but reuses it.
        std::vector<int>& byElement = m_ElementEffectHashes.at(static_cast<size_t>(i));
        if (byElement.empty())
            byElement = family.elements.GetEffectElementHashs(hash);
    }
}

int BulletData::ElementEffectHash(EffectFamily family, ElementalType element) const {
    const std::vector<int>& byElement = m_ElementEffectHashes.at(static_cast<size_t>(family));
    const auto index = static_cast<size_t>(element);
    // An element beyond the table gets the common hash: with 3 entries, index 5 falls back. A
    // negative element becomes a huge index and does the same. An entry inside the table is
    // returned as it is, even if it is 0.
    return index < byElement.size() ? byElement[index] : EffectHash(family);
}

void BulletData::AppendTargetPointEffect(std::vector<std::string>& names, const std::string& name, int& hash) {
    if (name.empty())
        return;
    // The marker has no element variants, so one name and one hash serve all shooters.
    names.push_back(name);
    hash = EffectManager::NameToHash(name);
}

void LinearBulletData::GetEffectNameList(std::vector<std::string>& names, ElementalType element) {
    // The override has to call the base, or the five common families would be missing from the
    // list and keep their hashes at 0.
    BulletData::GetEffectNameList(names, element);
    AppendTargetPointEffect(names, m_TargetPointEffectName, TargetPointEffectHash);
}

void ParabolicBulletData::GetEffectNameList(std::vector<std::string>& names, ElementalType element) {
    BulletData::GetEffectNameList(names, element);
    AppendTargetPointEffect(names, m_TargetPointEffectName, TargetPointEffectHash);
}

void FallBulletData::GetEffectNameList(std::vector<std::string>& names, ElementalType element) {
    BulletData::GetEffectNameList(names, element);
    AppendTargetPointEffect(names, m_TargetPointEffectName, TargetPointEffectHash);
}

const std::string& NodeAttachBulletData::NodeName() const {
    // The function returns a reference, so the default needs a string that outlives the call.
    static const std::string DEFAULT = DEFAULT_NODE_NAME;
    return m_NodeName.empty() ? DEFAULT : m_NodeName;
}

// ---- Follow-ups ----

namespace {

/// Visits the definition and then its follow-up and repeated bullets: a child that is the definition itself, or one
/// that the walk already passed through on its way, ends that branch.
template <class Visit>
void WalkFollowUps(BulletData& bullet, std::set<const BulletData*>& passed, const Visit& visit) {
    visit(bullet);
    for (const Ptr<BulletData>& child : {bullet.m_DestroyCreateBullet, bullet.m_FixedTimeCreateBullet}) {
        // The self test is needed because a definition enters the set only just before one of its
        // children is walked, so it is not there yet when its first child is checked.
        if (!child || child.Get() == &bullet || passed.contains(child.Get()))
            continue;
        // Inserting before the recursion is what ends cycles: with A naming B and B naming A, A is
        // visited and inserted, then B is visited and finds A in the set. A definition with no
        // child to walk is never inserted, so it can be visited again through another parent.
        passed.insert(&bullet);
        WalkFollowUps(*child, passed, visit);
    }
}

template <class Visit>
void WalkFollowUps(BulletData& first, const Visit& visit) {
    // Each collection starts with an empty set, so one walk does not shorten the next.
    std::set<const BulletData*> passed;
    WalkFollowUps(first, passed, visit);
}

} // namespace

std::vector<std::string> BulletData::GetEffectNames(ElementalType element) {
    std::vector<std::string> names;
    // Names are appended in walk order and not compared, so an effect used by two definitions is
    // listed twice.
    WalkFollowUps(*this, [&](BulletData& bullet) { bullet.GetEffectNameList(names, element); });
    return names;
}

std::vector<DynamicGimmickType> BulletData::GetDynamicGimmickTypes() const {
    std::vector<DynamicGimmickType> types;
    // The walk takes a mutable definition because the name collection writes hashes. This visitor
    // only reads, which keeps the method const in effect.
    WalkFollowUps(const_cast<BulletData&>(*this), [&](BulletData& bullet) {
        const DynamicGimmickType type = bullet.m_CreateDynamicGimmickType;
        // Keeps the order of first appearance and drops None and repeats.
        if (type != DynamicGimmickType::None && std::ranges::find(types, type) == types.end())
            types.push_back(type);
    });
    return types;
}

} // namespace Velk
