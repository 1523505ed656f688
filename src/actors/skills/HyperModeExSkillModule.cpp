/*
 * Swaps the character's tap combo and step motions for the skill's own while the module is active,
 * and puts them back when it is deactivated. OnInitSkillModel prepares both sets from the status
 * models, so it must run before OnActive hands them out.
 */
#include "actors/skills/HyperModeExSkillModule.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/PlayerController.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

void HyperModeExSkillModule::OnAttachModule(Character& character) {
    m_PlayerController = character.GetPlayerController();
    m_ExtremeSkill = character.Optional().ExtremeSkill.Module();
}

void HyperModeExSkillModule::OnInitSkillModel() {
    m_TapSkills.clear();
    // Takes indices 5 to 11 and stops early when there are fewer statuses. The list is cleared
    // first, so a second call does not double the combo.
    for (int i = TAP_ACTION_NUM; i < TAP_ACTION_NUM + MAX_TAP_COMBO_NUM; ++i) {
        if (i >= static_cast<int>(m_SkillModuleStatusModels.size()))
            break;
        const Ptr<SkillModuleStatusModel>& tap = m_SkillModuleStatusModels[static_cast<std::size_t>(i)];
        tap->comboCommandType = ComboCommandType::Tap;
        m_TapSkills.push_back(tap);
    }
    // The step names read up to index 4, so at least five statuses must exist.
    if (m_SkillModuleStatusModels.size() < TAP_ACTION_NUM)
        return;
    const auto name = [this](int index) {
        return m_SkillModuleStatusModels[static_cast<std::size_t>(index)]->PlayerSkillStatus()->GetMotionName();
    };
    m_StepActionNames = {name(1), name(2), name(3), name(4)};
}

void HyperModeExSkillModule::OnActive() {
    if (m_PlayerController)
        m_PlayerController->ActionSelector().ChangeTapSkill(m_TapSkills, true);
    if (m_Character)
        m_StepActionNames.Set(*m_Character, OVERRIDE_PRIORITY);
}

void HyperModeExSkillModule::OnDeactive() {
    if (m_PlayerController)
        m_PlayerController->ActionSelector().ResetTapSkill(false);
    if (m_Character)
        m_StepActionNames.Remove(*m_Character);
}

} // namespace Velk
