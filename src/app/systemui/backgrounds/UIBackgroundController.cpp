/*
 * Shows and hides one tiling panel behind a scene container, with a fade. WhenStarted has to run
 * before SetPattern, which passes on the object made there.
 */
#include "app/systemui/backgrounds/UIBackgroundController.h"

#include "app/animation/UIAlphaFade.h"
#include "app/systemui/UIManager.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Velk {

VELK_REGISTER(UIBackgroundController) {
    VELK_FIELDS(m_TilingPanel);
}

void UIBackgroundController::WhenStarted() {
    m_TilingPanelVirtualObject = UIManager::I()->AddPanel(RectTransform::Of(*m_TilingPanel->GetSceneObject()));
}

void UIBackgroundController::SetPattern(const Ptr<SceneUI>& targetSceneUI) {
    UIManager::I()->SetBG(m_TilingPanelVirtualObject, targetSceneUI);
    const Handle<SceneObject> panel = m_TilingPanel->GetSceneObject();
    // A panel already shown is only moved, without replaying its fade; one on its way out is faded
    // in again.
    if (panel->IsActiveSelf() && !m_TilingPanel->IsFadeOut())
        return;
    panel->SetActive(true);
    m_TilingPanel->In();
}

void UIBackgroundController::RemovePattern() {
    // Deactivating waits for the fade's callback, or the panel would vanish at once.
    m_TilingPanel->Out({this, [this] { m_TilingPanel->GetSceneObject()->SetActive(false); }});
}

} // namespace Velk
