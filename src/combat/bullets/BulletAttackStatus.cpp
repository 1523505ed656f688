/*
 * Stores the numbers set for a bullet and combines them with a passive skill status each time a
 * getter runs. The setters compute nothing, so their order does not matter. The element values and
 * the total damage multiplier are returned with no passive share, and the element is asked from
 * the shooter at each call.
 */
#include "combat/bullets/BulletAttackStatus.h"

#include "combat/passive/IPassiveSkillStatus.h"
#include "combat/status/CharacterStatus.h"

namespace Velk {

BulletAttackStatus::BulletAttackStatus(Ptr<CharacterStatus> shooter)
    : m_PassiveSkillStatus(DummyPassiveSkillStatus::Instance()), m_CharacterStatus(std::move(shooter)) {}

void BulletAttackStatus::SetAttack(int atk, int matk, float atkMultiplier, float matkMultiplier) {
    m_Atk = atk;
    m_Matk = matk;
    m_AtkMultiplier = atkMultiplier;
    m_MatkMultiplier = matkMultiplier;
}

void BulletAttackStatus::SetElements(float fire, float wind, float thunder, float water, float light, float dark) {
    m_Fire = fire;
    m_Wind = wind;
    m_Thunder = thunder;
    m_Water = water;
    m_Light = light;
    m_Dark = dark;
}

void BulletAttackStatus::SetPassiveSkillStatus(Ptr<IPassiveSkillStatus> status) {
    // Null becomes the shared dummy, as in the constructor, so the getters can call through the
    // pointer without a test.
    m_PassiveSkillStatus = status ? std::move(status) : Ptr<IPassiveSkillStatus>(DummyPassiveSkillStatus::Instance());
}

void BulletAttackStatus::SetExtraParameter(float totalDamageMultiplier, int criticalProbability,
                                           float criticalDamageMultiplier, float breakAtkRate,
                                           float breakAtkRateExtraMultiplier) {
    m_TotalDamageMultiplier = totalDamageMultiplier;
    m_CriticalProbability = criticalProbability;
    m_CriticalDamageMultiplier = criticalDamageMultiplier;
    m_BreakAtkRate = breakAtkRate;
    m_BreakAtkRateExtraMultiplier = breakAtkRateExtraMultiplier;
}

int BulletAttackStatus::Atk() const {
    // The passive bonus joins the base before the multiplier, and the product is rounded down: 101
    // + 14 at 1.5 gives 172.5, so 172.
    return static_cast<int>(std::floor(m_AtkMultiplier * static_cast<float>(m_Atk + m_PassiveSkillStatus->Atk())));
}

int BulletAttackStatus::MagicAtk() const {
    return static_cast<int>(std::floor(m_MatkMultiplier * static_cast<float>(m_Matk + m_PassiveSkillStatus->Matk())));
}

ElementalType BulletAttackStatus::Element() const {
    // Without a shooter the bullet has no element.
    return m_CharacterStatus ? m_CharacterStatus->Element() : ElementalType::None;
}

int BulletAttackStatus::CriticalProbability() const {
    return m_CriticalProbability + m_PassiveSkillStatus->CriticalRate();
}

float BulletAttackStatus::CriticalDamageMultiplier() const {
    return m_CriticalDamageMultiplier + m_PassiveSkillStatus->CriticalDamage();
}

float BulletAttackStatus::BreakAtkRate() const {
    // The passive share adds to the extra multiplier, not to the rate: 2 * (1 + 0.25) = 2.5.
    return m_BreakAtkRate * (m_BreakAtkRateExtraMultiplier + m_PassiveSkillStatus->Break());
}

float BulletAttackStatus::GetMainElementValue(ElementalType elementalType) const {
    const float* value = ElementSlot(elementalType, m_Fire, m_Wind, m_Thunder, m_Water, m_Light, m_Dark);
    // A null slot means that no value is held for the element, which reads as 0.
    return value ? *value : 0;
}

IRegionBattleStatus* BulletAttackStatus::GetRegion(const Handle<Collider>& /*collider*/) {
    throw std::logic_error("A bullet's attack values have no body regions");
}

} // namespace Velk
