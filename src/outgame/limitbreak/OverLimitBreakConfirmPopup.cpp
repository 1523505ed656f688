/*
 * Asks for a confirmation behind a check box. Ticking the box enables the upgrade button, whose
 * click travels as a scene event to the scene; the handler raises a flag and completes the scene.
 * FinishImpl reads that flag to tell a confirmation from a plain close.
 */
#include "outgame/limitbreak/OverLimitBreakConfirmPopup.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "framework/scene/GameSceneManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIUpgradeOverLimitBreakConfirmPopupScene) {
    VELK_SCENE_EVENT(UIUpgradeOverLimitBreakConfirmPopupScene::Event::OnClickEnhaunce, OnClickEnhaunce);
}
VELK_REGISTER(UIUpgradeConfirmLimitBreakPopup) {
    VELK_FIELDS(m_EnhaunceButton, m_ConfirmCheckBox);
    VELK_METHODS(OnChangeToggle, OnClickCancel, OnClickEnhance);
}

void UIUpgradeOverLimitBreakConfirmPopupScene::StartImpl() {
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)
        ->Setup<UIUpgradeConfirmLimitBreakPopup>([](const Handle<UIUpgradeConfirmLimitBreakPopup>& popup) {
            if (!popup)
                return;
            SoundManager::PlaySEforUX(OPEN_SE, 1, 1, false, nullptr);
            popup->Setup();
        });
}

bool UIUpgradeOverLimitBreakConfirmPopupScene::OnClickEnhaunce() {
    m_IsEnhaunced = true;
    Complete();
    return true;
}

// The caller acts once the pop-up is gone, on a stack at rest.
void UIUpgradeOverLimitBreakConfirmPopupScene::FinishImpl() {
    if (!m_IsEnhaunced)
        return;
    // The lambda holds the parameter and not `this`, so it does not need the scene to exist any
    // more when it runs.
    if (const Ptr<Parameter> param = Param().As<Ptr<Parameter>>())
        Manager()->InvokeAfterTransition([param] { param->OnClickEnhaunce(); });
}

void UIUpgradeConfirmLimitBreakPopup::Setup() {
    // The box is reset without a notification, so OnChangeToggle does not run and the button has
    // to be disabled separately.
    if (m_EnhaunceButton)
        m_EnhaunceButton->SetInteractable(false);
    if (m_ConfirmCheckBox)
        m_ConfirmCheckBox->SetIsOnWithoutNotify(false);
}

void UIUpgradeConfirmLimitBreakPopup::OnChangeToggle(bool isOn) {
    if (m_EnhaunceButton)
        m_EnhaunceButton->SetInteractable(isOn);
}

} // namespace Velk
