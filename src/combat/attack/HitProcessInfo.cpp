/*
 * Carries the data of one landed hit and answers questions about it from the attack it refers to.
 * The reaction tests share one helper that copes with missing attack data, and the pooled effect
 * list is returned on request or at destruction.
 */
#include "combat/attack/HitProcessInfo.h"

#include "app/utility/collections/ObjectPool.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/status/BattleStatus.h"
#include "data/battle/AttackRecords.h"
#include "engine/physics/Collider.h"

namespace Velk {

HitProcessInfo::HitProcessInfo(Ptr<AttackInfo> info) : attackInfo(std::move(info)) {}

HitProcessInfo::~HitProcessInfo() {
    ReleasePassiveAdditionalEffects();
}

void HitProcessInfo::ReleasePassiveAdditionalEffects() {
    if (!passiveAdditionalEffects)
        return;
    ListPool<Ptr<AdditionalEffectModel>>::Release(*passiveAdditionalEffects);
    // Cleared so that the destructor, which calls this again, does not release the same list
    // twice.
    passiveAdditionalEffects = nullptr;
}

Ptr<AttackData> HitProcessInfo::GetAttackData() const {
    return attackInfo ? attackInfo->attackData : nullptr;
}

Quaternion HitProcessInfo::CalcImpactRotation() const {
    // Nearly equal points leave no usable direction to look along.
    if (Vector3::Approximately(impactPoint, colliderPosition))
        return Quaternion::Identity();
    return Quaternion::LookRotation(impactPoint - colliderPosition, Vector3::Up());
}

namespace {

// Without attack info or attack data the answer is false for whichever type is asked, so the
// callers need no null check.
bool HasReaction(const HitProcessInfo& hit, DamageReactionType type) {
    const Ptr<AttackData> data = hit.GetAttackData();
    return data && data->damageReactionType == type;
}

} // namespace

bool HitProcessInfo::IsBlowAttack() const {
    return HasReaction(*this, DamageReactionType::Blow);
}

bool HitProcessInfo::IsBlowUp() const {
    return HasReaction(*this, DamageReactionType::BlowUp);
}

bool HitProcessInfo::IsShrinkSmallAttack() const {
    return HasReaction(*this, DamageReactionType::ShrinkSmall);
}

bool HitProcessInfo::IsShrinkBigAttack() const {
    return HasReaction(*this, DamageReactionType::ShrinkBig);
}

} // namespace Velk
