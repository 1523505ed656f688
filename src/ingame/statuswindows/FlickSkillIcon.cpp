/*
 * Shows assigned commands by switching images on, and lights a highlight for flicks of high enough
 * rank. Each Set overload starts from Clear, then hands its commands to Show, which adds images
 * without touching those already lit. The ranked overload also asks RankEffectOf for the matching
 * highlight and passes it to SetActiveEffect. Image and effect handles may be empty; such parts
 * are skipped.
 */
#include "ingame/statuswindows/FlickSkillIcon.h"

#include "engine/ui/graphics/Image.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(FlickSkillIcon::HighRankSkillEffectSet) {
    VELK_FIELDS(m_EffectRoot, m_Effect);
}

VELK_REGISTER(FlickSkillIcon) {
    VELK_FIELDS(m_LongTapImage, m_ForwardImage, m_LeftImage, m_RightImage, m_BackImage, m_ForwardRankEffect,
                m_LeftRankEffect, m_RightRankEffect, m_BackRankEffect);
}

namespace {

void Enable(const Handle<Image>& image, bool enabled) {
    if (image)
        image->SetEnabled(enabled);
}

} // namespace

void FlickSkillIcon::Clear() {
    for (const Handle<Image>* image : {&m_LongTapImage, &m_ForwardImage, &m_LeftImage, &m_RightImage, &m_BackImage})
        Enable(*image, false);
    for (const HighRankSkillEffectSet* effect :
         {&m_ForwardRankEffect, &m_LeftRankEffect, &m_RightRankEffect, &m_BackRankEffect})
        SetActiveEffect(*effect, false);
}

// True means the command was recognised, even when its image handle is empty, so a highlight can
// still light without an image.
bool FlickSkillIcon::Show(ComboCommandType command) {
    switch (command) {
    case ComboCommandType::FlickForward:
        Enable(m_ForwardImage, true);
        return true;
    case ComboCommandType::FlickLeft:
        Enable(m_LeftImage, true);
        return true;
    case ComboCommandType::FlickRight:
        Enable(m_RightImage, true);
        return true;
    case ComboCommandType::FlickBack:
        Enable(m_BackImage, true);
        return true;
    case ComboCommandType::LongTap:
        Enable(m_LongTapImage, true);
        return true;
    default:
        // Wipes what earlier entries lit: FlickLeft, Tap, LongTap ends with the long tap image
        // alone.
        Clear();
        return false;
    }
}

const FlickSkillIcon::HighRankSkillEffectSet* FlickSkillIcon::RankEffectOf(ComboCommandType command) const {
    switch (command) {
    case ComboCommandType::FlickForward:
        return &m_ForwardRankEffect;
    case ComboCommandType::FlickLeft:
        return &m_LeftRankEffect;
    case ComboCommandType::FlickRight:
        return &m_RightRankEffect;
    case ComboCommandType::FlickBack:
        return &m_BackRankEffect;
    default:
        // A long tap ends here, so its rank has no effect.
        return nullptr;
    }
}

void FlickSkillIcon::Set(const std::vector<ComboCommandType>& commands) {
    Clear();
    for (const ComboCommandType command : commands)
        Show(command);
}

void FlickSkillIcon::Set(const std::vector<std::pair<ComboCommandType, int>>& commands) {
    Clear();
    for (const auto& [command, rank] : commands) {
        if (!Show(command))
            continue;
        // With forward at rank 2 and left at rank 1, both images show but just forward is
        // highlighted. If a direction comes twice, its last rank decides.
        if (const HighRankSkillEffectSet* effect = RankEffectOf(command))
            SetActiveEffect(*effect, rank >= HIGH_RANK);
    }
}

void FlickSkillIcon::Set(ComboCommandType command) {
    Clear();
    Show(command);
}

void FlickSkillIcon::SetActiveEffect(const HighRankSkillEffectSet& effect, bool active) {
    // The root is switched on before Play, so the effect does not start under an inactive root.
    if (effect.m_EffectRoot)
        effect.m_EffectRoot->SetActive(active);
    if (!effect.m_Effect)
        return;
    if (active)
        effect.m_Effect->Play();
    else
        effect.m_Effect->Stop(true);
}

} // namespace Velk
