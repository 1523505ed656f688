#pragma once

#include "engine/core/Ptr.h"
#include "engine/core/Recycled.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Collider;
}

namespace Velk {

class AttackCollider;
class AttackData;
class Character;
struct DamageValue;
class IBattleStatus;
class IHitHandler;
struct AttackInfo;
struct AdditionalEffectModel;

/// One contact of an attack volume with a collider. `Key` is what counts as one and the same target for the volume's
/// once-only and interval rules: a weak point or dodge checker itself, or a character's battle status.
struct HitInfo {
    Ptr<IHitHandler> Handler;
    Handle<Collider> Other;
    Ptr<Object> IdentityObject;
    Ptr<Object> Key;

    static HitInfo Invalid() { return {}; }
    bool IsValid() const { return static_cast<bool>(Handler); }
};

/// Describes, tests and lands the hits of attack volumes. Every character's build makes a few, so their blocks come
/// from the recycled lists.
class IHitHandler : public Recycled {
public:
    virtual ~IHitHandler() = default;
    virtual HitInfo CreateHitInfo(const Handle<Collider>& other) = 0;
    virtual bool TestHit(const HitInfo& hitInfo, AttackCollider& collider) = 0;
    virtual void OnHit(const HitInfo& hitInfo, AttackCollider& collider) = 0;
};

/// What an attack volume asks for the record of a collider that enters it.
class IHasHitHandler {
public:
    virtual ~IHasHitHandler() = default;
    virtual HitInfo CreateHitInfo(const Handle<Collider>& other) = 0;
};

/// Everything one landed hit carries from the attacker to the target.
struct HitProcessInfo final : Object, Recycled {
    explicit HitProcessInfo(Ptr<AttackInfo> attackInfo);
    ~HitProcessInfo() override;

    Ptr<AttackData> GetAttackData() const;
    Vector3 GetHitEffectPosition() const { return impactPoint; }
    /// Identity when the impact point is the volume's position, else looking from the volume to the impact.
    Quaternion CalcImpactRotation() const;
    bool IsBlowAttack() const;
    bool IsBlowUp() const;
    bool IsShrinkSmallAttack() const;
    bool IsShrinkBigAttack() const;
    /// Gives the pooled effect list back; the damage command calls it when it is disposed.
    void ReleasePassiveAdditionalEffects();

    Handle<Collider> hitCollider;
    Vector3 impactPoint;
    Vector3 colliderPosition;
    Handle<Character> fromCharacter;
    Handle<Character> toCharacter;
    Ptr<IBattleStatus> fromStatus;
    Ptr<AttackInfo> attackInfo;
    /// Lent by the shared list pool while set.
    std::vector<Ptr<AdditionalEffectModel>>* passiveAdditionalEffects = nullptr;
    Ptr<DamageValue> damageValue;
    Vector3 fromObjectForward;
    Vector3 fromObjectToReceiver;
    int attackColliderLayer = 0;
    bool isRemote = false;
};

} // namespace Velk
