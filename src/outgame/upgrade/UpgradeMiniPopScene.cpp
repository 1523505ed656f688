/*
 * Shows one line of text in a bubble above a target until it is tapped. The scene passes text and
 * target to the window, which plays its clip forward to open and backward to close. Only when the
 * closing clip ends does the window dispatch OnClickBack, on which the scene completes and tells
 * the opener.
 */
#include "outgame/upgrade/UpgradeMiniPopScene.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIManager.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UpgradeMiniPopScene) {
    VELK_SCENE_EVENT(UpgradeMiniPopScene::Event::OnClickBack, OnClickBack);
}
VELK_REGISTER(UIUpgradeMiniPopup) {
    VELK_FIELDS(m_DefaultOffset, m_AnimationController, m_RootRectTransform, m_PopupRectTransform, m_Text);
    VELK_METHODS(OnClick);
}

void UpgradeMiniPopScene::StartImpl() {
    const SceneParameter param = Param();
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)
        ->Setup<UIUpgradeMiniPopup>({this, [param](const Handle<UIUpgradeMiniPopup>& popup) {
                                         if (popup)
                                             popup->ShowPop(param.DisplayText, param.TargetRectTransform);
                                     }});
}

void UpgradeMiniPopScene::FinishImpl() {
    Param().OnCompleteScene();
}

bool UpgradeMiniPopScene::OnClickBack() {
    Complete();
    return true;
}

void UIUpgradeMiniPopup::ShowPop(const std::string& displayText, const Handle<RectTransform>& rectTransform) {
    if (m_Text)
        m_Text->SetText(displayText);
    Vector2 local;
    const Handle<Camera> camera = UIManager::IsValid() ? UIManager::I()->GetCamera() : nullptr;
    if (rectTransform && m_RootRectTransform) {
        // The target's world position goes through screen space to reach the root's local space.
        // If that conversion yields nothing, the bubble is placed from the zero point.
        const Vector2 screen = RectTransform::WorldToScreen(rectTransform->GetTransform()->Position(), camera);
        local = m_RootRectTransform->ScreenToLocal(screen, camera).value_or(Vector2{});
    }
    const float targetHeight = rectTransform ? rectTransform->Size().y : 0;
    const float bubbleHeight = m_PopupRectTransform ? m_PopupRectTransform->Size().y : 0;
    // Half of each height separates the two centres when the edges touch: a target of 80 and a
    // bubble of 40 give 60.
    const float above = (targetHeight + bubbleHeight) * 0.5f;
    if (m_PopupRectTransform)
        m_PopupRectTransform->SetAnchoredPosition({local.x + m_DefaultOffset.x, local.y + above + m_DefaultOffset.y});
    m_IsCompleteAnimation = false;
    if (!m_AnimationController) {
        m_IsCompleteAnimation = true;
        return;
    }
    m_AnimationController->Play(SHOW_ANIMATION, 0, 1, {this, [this] { m_IsCompleteAnimation = true; }});
}

void UIUpgradeMiniPopup::OnClick() {
    // Taps are ignored while the clip opens or closes. Lowering the flag below keeps a second tap
    // from starting another close.
    if (!m_IsCompleteAnimation)
        return;
    m_IsCompleteAnimation = false;
    const auto close = [this] {
        m_IsCompleteAnimation = true;
        Dispatch(UpgradeMiniPopScene::Event::OnClickBack);
    };
    if (!m_AnimationController) {
        close();
        return;
    }
    m_AnimationController->Play(SHOW_ANIMATION, 0, -1, {this, close});
}

} // namespace Velk
