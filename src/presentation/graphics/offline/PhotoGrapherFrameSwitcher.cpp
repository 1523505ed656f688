/*
 * Hides the frames of all listed buttons and then shows the chosen one's, after giving the guide
 * the icon's size.
 */
#include "presentation/graphics/offline/PhotoGrapherFrameSwitcher.h"

namespace Nivora::Photographer {

namespace {

void ShowFrame(const PhotoGrapherFrameSwitcher::ButtonComponent& button, bool isShown) {
    // Both an unset function and an empty result are passed over.
    if (const Handle<SceneObject> frame = button.GetFrame ? button.GetFrame() : nullptr)
        frame->SetActive(isShown);
}

} // namespace

VELK_REGISTER(PhotoGrapherFrameSwitcher) {
    VELK_FIELDS(m_Canvas, m_CharacterFrame, m_OpmonButton, m_OpmonIconRootRect, m_OpmonGuideRootRect);
}

void PhotoGrapherFrameSwitcher::Toggle(const ButtonComponent& button) const {
    if (m_OpmonIconRootRect && m_OpmonGuideRootRect)
        m_OpmonGuideRootRect->SetSizeDelta(m_OpmonIconRootRect->SizeDelta());
    for (const ButtonComponent& other : m_Component)
        ShowFrame(other, false);
    // Comes last, because the chosen button may itself be in the list just hidden.
    ShowFrame(button, true);
}

} // namespace Nivora::Photographer
