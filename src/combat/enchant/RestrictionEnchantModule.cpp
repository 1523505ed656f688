#include "combat/enchant/RestrictionEnchantModule.h"

#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"

#include "actors/character/Character.h"

namespace Velk {

namespace {

std::size_t IndexOf(RestrictionEnchantModule::RestrictionFlag flag) {
    return static_cast<std::size_t>(flag);
}

} // namespace

void RestrictionEnchantModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

void RestrictionEnchantModule::Register(RestrictionFlag flag) {
    ++m_CheckFlags.at(IndexOf(flag));
}

void RestrictionEnchantModule::Unregister(RestrictionFlag flag) {
    int32_t& count = m_CheckFlags.at(IndexOf(flag));
    if (count > 0)
        --count;
}

bool RestrictionEnchantModule::CheckFlag(RestrictionFlag flag) const {
    return m_CheckFlags.at(IndexOf(flag)) > 0;
}

void RestrictionEnchantModule::Run() {
    if (CheckFlag(RestrictionFlag::ForceIdle) && m_Character)
        m_Character->EnqueueCommand(Make<ActionCommand>(MotionKey::Idle, 0, false));
    if (!IsActive())
        SetActive(true);
}

void RestrictionEnchantModule::Stop() {
    if (std::all_of(m_CheckFlags.begin(), m_CheckFlags.end(), [](int32_t count) { return count == 0; }))
        SetActive(false);
}

bool RestrictionEnchantModule::CanAddAbnormalAccumulated(AdditionalEffectType type) const {
    switch (type) {
    case AdditionalEffectType::Adhesion:
        return !CheckFlag(RestrictionFlag::AddAdhesionAccumulatedForbid);
    case AdditionalEffectType::Paralysis:
        return !CheckFlag(RestrictionFlag::AddParalysisAccumulatedForbid);
    case AdditionalEffectType::Incineration:
        return !CheckFlag(RestrictionFlag::AddIncinerationAccumulatedForbid);
    default:
        return true;
    }
}

void RestrictionEnchantModule::SetPlayerCtrl(const Handle<PlayerController>&) {
    VELK_PENDING("RestrictionEnchantModule::SetPlayerCtrl");
}

void RestrictionEnchantModule::OnDamage(const HitProcessInfo& hitProcessInfo) {
    const Ptr<DamageValue>& damage = hitProcessInfo.damageValue;
    if (CheckFlag(RestrictionFlag::HitDamageEvent) && damage && !damage->IsShrinkOnly() && damage->GetValue() != 0)
        HitDamageEvent();
}

void RestrictionEnchantModule::PreCalculate(const HitProcessInfo&, DamageValue& damage) {
    if (CheckFlag(RestrictionFlag::HitDamageUp))
        damage.SetValue(damage.GetValue() * 2);
}

} // namespace Velk
