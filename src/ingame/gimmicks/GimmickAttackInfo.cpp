/*
 * Turns a gimmick's attack action into attack data: each concrete class picks the reaction and the
 * blow value, and the shared Build fills in the rest with the hit type set on the component.
 */
#include "ingame/gimmicks/GimmickAttackInfo.h"

namespace Velk {

VELK_REGISTER(GimmickAttackInfoBase) {
    VELK_FIELDS(m_HitType);
}

VELK_REGISTER(GimmickAttackInfoDamage) {}

VELK_REGISTER(GimmickAttackInfoBlow) {
    VELK_FIELDS(m_ActionBlowValueId);
}

Ptr<AttackData> GimmickAttackInfoBase::Build(const Ptr<AttackActionModel>& attackAction, DamageReactionType reaction,
                                             Ptr<ActionBlowValue> blowValue) const {
    // The hit type is read at this moment, so SetHitType affects attack data built afterwards.
    return Make<AttackData>(attackAction, reaction, 0.0f, 0, m_HitType, std::move(blowValue), nullptr, nullptr,
                            AttackType::PhysicalAttack);
}

Ptr<AttackData> GimmickAttackInfoDamage::CreateAttackData(const Ptr<AttackActionModel>& attackAction) const {
    return Build(attackAction, DamageReactionType::Damage, nullptr);
}

Ptr<AttackData> GimmickAttackInfoBlow::CreateAttackData(const Ptr<AttackActionModel>& attackAction) const {
    return Build(attackAction, DamageReactionType::Blow, AttackData::GetBlowValue(m_ActionBlowValueId));
}

} // namespace Velk
