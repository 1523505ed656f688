#include "outgame/farm/UIFarmGimmickMenu.h"

#include "actors/character/Character.h"
#include "app/scenes/AppGameSceneManager.h"
#include "data/boot/CommonResourceModel.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Button.h"
#include "outgame/home/HomeTopScene.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(UIFarmGimmickMenuPopupButton) {
    VELK_FIELDS(m_Body, m_Button, m_VisibleDistance, m_HeightOffset, checkPhysics);
    VELK_METHODS(OnClickButton);
}

VELK_REGISTER(UIFarmGimmickMenu) {
    VELK_FIELDS(m_PopupButton, m_Badge);
}

void UIFarmGimmickMenuPopupButton::SetActive(bool active) {
    m_IsActive = active;
    if (!active)
        ShowBody(false);
}

void UIFarmGimmickMenuPopupButton::SetButtonInteractable(bool interactable) {
    if (m_Button)
        m_Button->SetInteractable(interactable);
}

bool UIFarmGimmickMenuPopupButton::IsTargetNear() const {
    if (!m_Target || !m_Position)
        return false;
    if (checkPhysics) {
        const Handle<Engine::CharacterController> collider = m_Target->GetCharacterController();
        if (collider && !collider->IsEnabled())
            return false;
    }
    const float distance = Vector3::Distance(m_Target->GetTransform()->Position(), *m_Position);
    return distance <= m_VisibleDistance;
}

void UIFarmGimmickMenuPopupButton::ShowBody(bool shown) {
    m_IsShown = shown;
    if (m_Body && m_Body->IsActiveSelf() != shown)
        m_Body->SetActive(shown);
}

void UIFarmGimmickMenuPopupButton::AfterFrameStep() {
    const Handle<Camera> camera = FindMainCamera();
    if (!m_IsActive || !camera || !CameraManager::IsValid() || !IsTargetNear()) {
        ShowBody(false);
        return;
    }
    const Vector3 spot = *m_Position + Vector3{0, m_HeightOffset, 0};
    // A spot behind the camera has no place on the screen.
    if (Vector3::Dot(camera->GetTransform()->Forward(), spot - camera->GetTransform()->Position()) <= 0) {
        ShowBody(false);
        return;
    }
    ShowBody(true);
    if (const Handle<RectTransform> body = m_Body ? RectTransform::Of(*m_Body) : nullptr)
        body->SetAnchoredPosition(CameraManager::I()->WorldToUIScreenPosition(GetRectTransform(), spot));
}

void UIFarmGimmickMenuPopupButton::OnClickButton() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!scenes || scenes->IsBusy() || !scenes->PeekScene().As<HomeTopScene>())
        return;
    onClickButton.Invoke();
}

void UIFarmGimmickMenu::Setup(Vector3 position) {
    if (!m_PopupButton)
        return;
    m_PopupButton->Follow(position);
    m_PopupButton->SetActive(true);
}

void UIFarmGimmickMenu::Hide(bool /*immediate*/) {
    if (m_PopupButton)
        m_PopupButton->SetActive(false);
}

void UIFarmGimmickMenu::SetActiveBadge(bool active) {
    if (m_Badge)
        m_Badge->SetActive(active);
}

void UIFarmGimmickMenu::SetBadge(const Ptr<BadgeModel>& badge) {
    SetActiveBadge(badge && badge->Enable);
}

bool UIFarmGimmickMenu::IsBadgeShown() const {
    return m_Badge && m_Badge->IsActiveSelf();
}

} // namespace Velk
