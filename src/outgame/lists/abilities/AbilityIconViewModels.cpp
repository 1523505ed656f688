#include "outgame/lists/abilities/AbilityIconViewModels.h"

#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_REGISTER(AbilityIconViewModel) {}
VELK_REGISTER(AbilityBadgeViewModel) {}
VELK_REGISTER(AbilitySummaryViewModel) {}

Rarity AbilityIconViewModel::EffectRarityOf(Velk::Rarity shown, Velk::Rarity subRarity) {
    constexpr int32_t SUB_RARITY_STEP = 4;
    return shown == Rarity::Star5 ? static_cast<Velk::Rarity>(static_cast<int32_t>(subRarity) + SUB_RARITY_STEP)
                                  : shown;
}

void AbilityIconViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot) {
    m_Model = slot;
    const Ptr<PassiveSkillModel> master = slot && slot->HasPassiveSkill() ? slot->PassiveSkill() : nullptr;
    const bool holds = slot && slot->HasPassiveSkill();
    m_HasSkill.Set(holds);
    m_IsEnableRarityEffect.Set(holds);
    m_EffectRarity.Set(Rarity::Star0);
    m_Rarity.Set(Rarity::Star0);
    const Velk::Rarity rarity = slot ? slot->Rarity : Rarity::Star0;
    m_Rarity.Set(rarity);
    if (holds && master) {
        m_SubRarity.Set(master->SubRarity);
        m_EffectRarity.Set(EffectRarityOf(rarity, master->SubRarity));
        m_Name.Set(std::string(master->Name));
    } else {
        m_EffectRarity.Set(rarity);
        m_Name.Set("");
    }
}

void AbilityIconViewModel::Setup(const Ptr<PassiveSkillModel>& skill) {
    m_Model = skill;
    m_HasSkill.Set(static_cast<bool>(skill));
    if (!skill)
        return;
    m_Rarity.Set(skill->Rarity);
    m_SubRarity.Set(skill->SubRarity);
    m_EffectRarity.Set(EffectRarityOf(skill->Rarity, skill->SubRarity));
    m_Name.Set(std::string(skill->Name));
}

void AbilitySummaryViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot) {
    AbilityIconViewModel::Setup(slot);
    const Ptr<PassiveSkillModel> master = slot && slot->HasPassiveSkill() ? slot->PassiveSkill() : nullptr;
    m_HasTrigger.Set(master && !master->Triggers.empty());
    m_LearnedSkillRarity.Set(master ? master->Rarity : Rarity::Star1);
}

void AbilitySummaryViewModel::Setup(const Ptr<PassiveSkillModel>& skill) {
    AbilityIconViewModel::Setup(skill);
    m_HasTrigger.Set(skill && !skill->Triggers.empty());
    m_LearnedSkillRarity.Set(skill ? skill->Rarity : Rarity::Star0);
}

void AbilityIconViewModel::PlayIconSEEvent() {
    if (!m_ChangeRarityAnimation.Get().empty())
        OnPlayIconSEEvent.Invoke(static_cast<int32_t>(m_Rarity.Get()));
}

void AbilityBadgeViewModel::SetupBadge(const Ptr<PassiveSkillStatusModel>& slot) {
    m_BadgeRarity.Set(slot ? slot->Rarity : Rarity::Star0);
    if (!slot || !slot->HasPassiveSkill()) {
        m_IsBadge.Set(true);
        return;
    }
    m_IsBadge.Set(false);
    Setup(slot);
    SetUniqueSkill(true);
}

void AbilityBadgeViewModel::SetBadgeAnimation(const std::string& name) {
    if (m_IsBadge.Get())
        m_BadgeAnimation.Set(name);
    else
        SetAnimation(name);
}

} // namespace Velk
