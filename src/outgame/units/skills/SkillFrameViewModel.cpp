#include "outgame/units/skills/SkillFrameViewModel.h"

#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

VELK_REGISTER(SkillFrameViewModel) {}
VELK_REGISTER(PlayerSkillViewModel) {}

void SkillFrameViewModel::Setup(const PlayerSkillModel& skill) {
    m_ActiveSkill.Set(true);
    m_Name.Set(skill.Name);
    m_SkillStyle.Set(skill.Style);
    m_ComboCommandType.Set(skill.CommandType);
    const bool isLongTap = skill.CommandType == ComboCommandType::LongTap;
    if (!isLongTap) {
        const Ptr<PlayerSkillStatusModel> status = skill.PlayerSkillStatus();
        m_ConsumedSp.Set(status ? status->ConsumedSp : 0);
    }
    m_ConsumedSpActivate.Set(!isLongTap);
    m_LevelActivate.Set(!isLongTap);
    m_Interactable.Set(true);
}

void SkillFrameViewModel::Setup(const PlayerSkillModel& skill, int32_t skillLevel, int32_t subSkillLevel) {
    Setup(skill);
    m_Level.Set(skillLevel);
    m_SubLevel.Set(subSkillLevel);
    m_SubLevelActivate.Set(subSkillLevel > 0);
    m_TotalLevel.Set(skillLevel + subSkillLevel);
}

void SkillFrameViewModel::SetupForMonsterDictionary(const Ptr<PlayerSkillModel>& skill) {
    if (!skill) {
        SetupDefault();
        return;
    }
    Model = skill;
    Setup(*skill);
    m_LevelActivate.Set(false);
}

void SkillFrameViewModel::Setup(const PassiveSkillModel& ability) {
    m_ActiveSkill.Set(false);
    m_Name.Set(ability.Name);
    m_Rarity.Set(ability.Rarity);
    m_ConsumedSpActivate.Set(false);
    m_LevelActivate.Set(false);
    m_Interactable.Set(true);
}

void SkillFrameViewModel::SetupDefault() {
    m_ActiveSkill.Set(false);
    m_Name.Set({});
    m_SkillStyle.Set(SkillStyle::None);
    m_ComboCommandType.Set(ComboCommandType::None);
    m_ConsumedSp.Set(0);
}

void SkillFrameViewModel::SetSelected(bool selected) {
    m_Selected = selected;
    m_Highlight.Set(selected);
}

PlayerSkillViewModel::PlayerSkillViewModel() : m_Frame(Make<SkillFrameViewModel>()) {
    m_SkillFrame.Set(m_Frame);
}

} // namespace Velk
