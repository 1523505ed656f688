/*
 * Replays the icon's show animation and switches its inner image on or off; an empty handle skips
 * that step, though the play count still rises on each call.
 */
#include "ingame/statuswindows/UIBossHPCountIcon.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/ui/graphics/Image.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(UIBossHPCountIcon) {
    VELK_FIELDS(m_HpFrame, m_HpIcon, m_Effect, m_AnimationController);
}

void UIBossHPCountIcon::Play() {
    ++m_PlayCount;
    if (m_AnimationController)
        m_AnimationController->Play(SHOW);
}

void UIBossHPCountIcon::SetEnableIcon(bool enable) {
    if (m_HpIcon)
        m_HpIcon->SetEnabled(enable);
}

} // namespace Velk
