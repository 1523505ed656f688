#include "combat/enchant/GrantEnchant.h"

#include "actors/character/Character.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/HitProcessInfo.h"
#include "data/battle/AttackRecords.h"

namespace Velk {

bool GrantEnchant::HasEffects(const HitProcessInfo& hitProcessInfo) {
    if (hitProcessInfo.passiveAdditionalEffects && !hitProcessInfo.passiveAdditionalEffects->empty())
        return true;
    const Ptr<AttackData> attackData = hitProcessInfo.GetAttackData();
    const Ptr<AttackActionModel> action = attackData ? attackData->attackActionModel() : nullptr;
    return action && !action->AdditionalEffectModels().empty();
}

void GrantEnchant::PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue&) {
    if (m_Enabled && HasEffects(hitProcessInfo))
        VELK_PENDING("GrantEnchant::PreCalculate: build-up and special attacks");
}

void GrantEnchant::OnPreDamage(HitProcessInfo& hitProcessInfo) {
    if (m_Enabled && HasEffects(hitProcessInfo))
        VELK_PENDING("GrantEnchant::OnPreDamage: special attacks");
}

void GrantEnchant::OnDamage(const HitProcessInfo& hitProcessInfo) {
    if (m_Enabled && HasEffects(hitProcessInfo))
        VELK_PENDING("GrantEnchant::OnDamage: the effects of a hit");
}

void GrantEnchant::Apply(const Ptr<AdditionalEffectModel>& effect, const Ptr<ISkillModel>&, const Handle<Character>&) {
    if (!effect || !m_Enabled || !m_Owner)
        return;
    VELK_PENDING("GrantEnchant::Apply: build-up and effects of a hit");
}

} // namespace Velk
