/*
 * Shows the upgrade pop-up and turns its button press into a delayed callback. The window
 * dispatches an event, the scene records it and completes, and finishing queues the caller's
 * action.
 */
#include "outgame/upgrade/UpgradeConfirmPopup.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "framework/scene/GameSceneManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIUpgradeConfirmPopupScene) {
    VELK_SCENE_EVENT(UIUpgradeConfirmPopupScene::Event::OnClickEnhaunce, OnClickEnhaunce);
}
VELK_REGISTER(UIUpgradeItemPopup) {
    VELK_METHODS(OnClickCancel, OnClickEnhance);
}

void UIUpgradeConfirmPopupScene::StartImpl() {
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->Setup<UIUpgradeItemPopup>([](const Handle<UIUpgradeItemPopup>& popup) {
        if (popup)
            SoundManager::PlaySE(OPEN_SE);
    });
}

bool UIUpgradeConfirmPopupScene::OnClickEnhaunce() {
    // Set before completing, because FinishImpl reads it to tell a confirmation from a cancel.
    m_IsEnhaunced = true;
    Complete();
    return true;
}

// The caller acts once the pop-up is gone, on a stack at rest.
void UIUpgradeConfirmPopupScene::FinishImpl() {
    if (!m_IsEnhaunced)
        return;
    // The lambda holds its own reference to the parameter, so the callback can still run after
    // this scene is gone.
    if (const Ptr<Parameter> param = Param().As<Ptr<Parameter>>())
        Manager()->InvokeAfterTransition([param] { param->OnClickEnhaunce(); });
}

} // namespace Velk
