/*
 * Fills a banner with a skill name and role icon and plays the pop animation that
 * m_SwitchContainer selects.
 */
#include "ingame/combo/UIOpmonSkillCutIn.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/widgets/icons/SpriteSets.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UIOpmonSkillCutIn) {
    VELK_FIELDS(m_SkillText, m_RoleIcon, m_AnimationController, m_SpriteSet);
}

UIOpmonSkillCutIn::UIOpmonSkillCutIn() : m_SwitchContainer{POP_ANIMATION_A, POP_ANIMATION_B} {}

void UIOpmonSkillCutIn::Set(const std::string& skillName, OptionMonsterRole role) {
    if (m_SkillText && m_SkillText->GetText() != skillName)
        m_SkillText->SetText(skillName);
    if (m_RoleIcon)
        ImageExtensions::SetSpriteAndEnabled(*m_RoleIcon, m_SpriteSet ? m_SpriteSet->Get(role) : nullptr);
}

void UIOpmonSkillCutIn::OnPop(Action<> onEnd) {
    const std::string& name = PopAnimation();
    // The callback runs even without an animation, since the controller's callback is what
    // switches the banner off. Otherwise the banner would count as busy until it was cut short. It
    // can therefore run before OnPop returns.
    if (!m_AnimationController || !SimpleAnimationEntry::Find(m_AnimationController->Entries(), name)) {
        EngineLog::Error("[OpmonSkillCutIn] the banner has no animation " + name, this);
        onEnd();
        return;
    }
    m_AnimationController->Play(name, 0, 1, onEnd);
}

} // namespace Velk
