/*
 * Switches a background picture on and off together with its effect, which can also be played or
 * stopped by itself.
 */
#include "app/sceneui/windows/UIWindowBG.h"

#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(UIWindowBG) {
    VELK_FIELDS(m_BG, m_Effect);
}

void UIWindowBG::ShowBG() {
    PlayEffect(false);
    m_BG->GetSceneObject()->SetActive(true);
}

void UIWindowBG::HideBG() {
    StopEffect(true);
    m_BG->GetSceneObject()->SetActive(false);
}

void UIWindowBG::PlayEffect(bool isOneShot) {
    // The effect may be left unset, but the picture must be set.
    if (m_Effect)
        m_Effect->Play(isOneShot);
}

void UIWindowBG::StopEffect(bool isClear) {
    if (m_Effect)
        m_Effect->Stop(isClear);
}

} // namespace Velk
