/*
 * Keeps a button over a spot of the field on the screen and, for the popup kind, raises it while
 * the player's character is near. Each frame AfterFrameStep runs OnUpdate, where the popup kind
 * measures the distance and sets m_IsShow, and then Place, which turns the spot into a position
 * and an alpha while m_IsShow holds. m_IsUp is separate: it remembers the last rise or fall, so
 * that clips and input listeners change only when the state does. The listeners stay registered
 * only while the button is both up and enabled.
 */
#include "outgame/farm/UIFarmGimmickMenu.h"

#include "actors/character/Character.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/input/InputManager.h"
#include "app/input/actions/TemporaryGamepadActions.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/tint/UIGraphicsColorContainer.h"
#include "engine/input/actions/InputAction.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(UIFarmGimmickMenu) {
    VELK_FIELDS(m_ButtonParent, m_CanvasGroup, m_FitRect, m_MenuPositionOffset, m_NewsBadge, m_HeightOffset);
}

VELK_REGISTER(UIFarmGimmickMenuPopupButton) {
    VELK_FIELDS(m_Container, m_InActiveColor, m_AnimationController, m_VisibleDistance);
    VELK_METHODS(OnClick);
}

namespace {

Ptr<InputAction> SouthButton() {
    if (!InputManager::IsValid())
        return nullptr;
    const Ptr<TemporaryGamepadActions>& actions = InputManager::I()->GetTemporaryGamepadActions();
    return actions ? actions->ButtonSouth : nullptr;
}

} // namespace

// ShowImpl is not run here, so the canvas group stays as it is until Place sets its alpha. On a
// popup button the next OnUpdate overwrites m_IsShow by distance.
void UIFarmGimmickMenu::Setup(Vector3 targetPosition) {
    m_TargetPosition = targetPosition;
    m_IsShow = true;
}

void UIFarmGimmickMenu::Show() {
    ShowImpl();
    m_IsShow = true;
}

// m_IsShow has to fall as well, or Place would write the alpha back on the next frame. ShowImpl,
// in turn, leaves the alpha to Place.
void UIFarmGimmickMenu::Hide(bool isImmediately) {
    HideImpl(isImmediately);
    m_IsShow = false;
}

void UIFarmGimmickMenu::ShowImpl() {
    if (m_CanvasGroup)
        m_CanvasGroup->SetInteractable(true);
}

void UIFarmGimmickMenu::HideImpl(bool /*isImmediately*/) {
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(0);
        m_CanvasGroup->SetInteractable(false);
    }
}

void UIFarmGimmickMenu::SetAlpha(float alpha) {
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(alpha);
}

void UIFarmGimmickMenu::SetActiveBadge(bool active) {
    const auto badge = Make<UINotificationBadgeViewModel>();
    badge->SetupExclamation(active);
    BindBadge(badge);
}

void UIFarmGimmickMenu::SetBadge(const Ptr<BadgeModel>& badge) {
    const auto model = Make<UINotificationBadgeViewModel>();
    model->Setup(badge);
    BindBadge(model);
}

void UIFarmGimmickMenu::BindBadge(Ptr<UINotificationBadgeViewModel> badge) {
    m_Badge = std::move(badge);
    if (m_NewsBadge)
        m_NewsBadge->SetContext(m_Badge);
}

void UIFarmGimmickMenu::SetInteractable(bool interactable) {
    if (m_CanvasGroup)
        m_CanvasGroup->SetInteractable(interactable);
}

// OnUpdate comes first because it may change m_IsShow: a button that rises is placed in the same
// frame, and one that goes down stays where it was last placed while its hide clip plays.
void UIFarmGimmickMenu::AfterFrameStep() {
    OnUpdate();
    if (m_IsShow)
        Place();
}

void UIFarmGimmickMenu::Place() {
    const Handle<Camera> camera = FindMainCamera();
    if (!m_TargetPosition || !camera || !CameraManager::IsValid() || !m_ButtonParent || !m_FitRect)
        return;
    const Vector3 spot = *m_TargetPosition + Vector3{0, m_HeightOffset, 0};
    // A spot behind the camera has no place on the screen.
    if (Vector3::Dot(camera->GetTransform()->Forward(), spot - camera->GetTransform()->Position()) <= 0) {
        SetAlpha(0);
        return;
    }
    const Vector2 position = CameraManager::I()->WorldToUIScreenPosition(m_FitRect, spot);
    m_ButtonParent->SetAnchoredPosition(position + m_MenuPositionOffset);
    SetAlpha(FitsArea(position) ? 1 : OUTSIDE_ALPHA);
}

// Works out the four edges from the pivots, with the position measured from the pivot of
// m_FitRect; touching the border still fits. With an area 1000 wide, a button 200 wide and both
// pivots at 0.5, x may run from -400 to 400: at 400 the right edge is 400 + 100 = 500, the area's
// own edge. Both rects must be set, which Place checks beforehand.
bool UIFarmGimmickMenu::FitsArea(Vector2 position) const {
    const Vector2 size = m_ButtonParent->Size();
    const Vector2 pivot = m_ButtonParent->Pivot();
    const Vector2 area = m_FitRect->Size();
    const Vector2 areaPivot = m_FitRect->Pivot();
    return position.y + size.y * (1 - pivot.y) <= (1 - areaPivot.y) * area.y &&
           position.x - size.x * pivot.x >= -(areaPivot.x * area.x) &&
           position.x + size.x * (1 - pivot.x) <= (1 - areaPivot.x) * area.x &&
           position.y - size.y * pivot.y >= -(areaPivot.y * area.y);
}

void UIFarmGimmickMenuPopupButton::SetButtonInteractable(bool interactable) {
    if (!m_Container)
        return;
    m_Container->Setup();
    m_Container->ResetColor();
    if (!interactable)
        m_Container->SetMultiplyColors(m_InActiveColor);
}

void UIFarmGimmickMenuPopupButton::SetActive(bool isActive) {
    if (GetSceneObject()->IsActiveSelf() == isActive)
        return;
    GetSceneObject()->SetActive(isActive);
    SetEnabled(isActive);
    if (!isActive)
        return;
    // With the target already near, OnUpdate judges the button at once instead of on the next
    // frame.
    if (IsShowDistance()) {
        OnUpdate();
        return;
    }
    // The hide clip plays unseen, so that a button switched on far away does not flash as it goes down.
    SetAlpha(0);
    HideImpl(false);
    m_IsShow = false;
    m_Reveal = StartRoutine(RevealAfterHide());
}

// Waits until the animation player stops, then restores the alpha that SetActive took away.
// Without a controller there is no wait, and a player handle that turns empty ends it too.
Routine UIFarmGimmickMenuPopupButton::RevealAfterHide() {
    if (m_AnimationController) {
        const Handle<SimpleAnimationPlayer> player = m_AnimationController->Player();
        co_await WaitWhile([player] { return player && player->IsPlaying(); });
    }
    SetAlpha(1);
}

// Measures from the bare spot, without m_HeightOffset, and the limit itself is outside: with
// m_VisibleDistance at 3, a target 2.9 away counts and one at exactly 3 does not.
bool UIFarmGimmickMenuPopupButton::IsShowDistance() const {
    if (!m_Target || !TargetPosition())
        return false;
    return Vector3::Distance(*TargetPosition(), m_Target->GetTransform()->Position()) < m_VisibleDistance;
}

void UIFarmGimmickMenuPopupButton::OnUpdate() {
    bool reachable = m_Target && IsShowDistance();
    if (reachable && m_CheckPhysics) {
        const Handle<Engine::CharacterController> collider = m_Target->GetCharacterController();
        reachable = !collider || collider->IsEnabled();
    }
    // This runs every frame, so both branches rely on the m_IsUp guards in ShowImpl and HideImpl
    // to do nothing while the state stays the same.
    if (reachable) {
        ShowImpl();
        m_IsShow = true;
    } else {
        HideImpl(false);
        m_IsShow = false;
    }
}

bool UIFarmGimmickMenuPopupButton::IsAnimating(const char* name) const {
    return m_AnimationController && m_AnimationController->IsPlaying(name);
}

// Blends over CROSS_FADE_TIME when it cuts into the opposite clip, as when the player turns back
// while the button is still rising; otherwise the clip starts with no blend.
void UIFarmGimmickMenuPopupButton::PlayAnimation(const char* name, const char* other) {
    if (m_AnimationController)
        m_AnimationController->Play(name, IsAnimating(other) ? CROSS_FADE_TIME : 0, 1);
}

void UIFarmGimmickMenuPopupButton::ShowImpl() {
    if (m_IsUp)
        return;
    m_IsUp = true;
    if (const Handle<CanvasGroup>& group = ButtonCanvasGroup())
        group->SetBlocksRaycasts(true);
    PlayAnimation(SHOW_ANIMATION, HIDE_ANIMATION);
    RegisterInput();
}

// Does not call the base, which would set the alpha to 0 and so make the hide clip invisible.
void UIFarmGimmickMenuPopupButton::HideImpl(bool isImmediately) {
    if (!m_IsUp)
        return;
    m_IsUp = false;
    if (const Handle<CanvasGroup>& group = ButtonCanvasGroup())
        group->SetBlocksRaycasts(false);
    if (isImmediately) {
        if (m_AnimationController)
            m_AnimationController->ImmediateEnd(HIDE_ANIMATION);
    } else {
        PlayAnimation(HIDE_ANIMATION, SHOW_ANIMATION);
    }
    UnregisterInput();
}

void UIFarmGimmickMenuPopupButton::RegisterInput() {
    // A button raised while disabled is turned away here; WhenEnabled tries again once it is on,
    // since m_IsUp is still set.
    if (m_IsInputRegistered || !InputManager::IsValid() || !IsEnabled())
        return;
    InputManager::onTap.Add(this, &UIFarmGimmickMenuPopupButton::OnTap);
    if (const Ptr<InputAction> south = SouthButton())
        south->onPerformed.Add(this, &UIFarmGimmickMenuPopupButton::OnButtonSouth);
    m_IsInputRegistered = true;
}

void UIFarmGimmickMenuPopupButton::UnregisterInput() {
    // The flag is cleared in the same step as it is tested, so hiding, disabling and destroying
    // can follow one another and the listeners are removed once.
    if (!std::exchange(m_IsInputRegistered, false))
        return;
    InputManager::onTap.Remove(this, &UIFarmGimmickMenuPopupButton::OnTap);
    if (const Ptr<InputAction> south = SouthButton())
        south->onPerformed.Remove(this, &UIFarmGimmickMenuPopupButton::OnButtonSouth);
}

// A button switched off stops taking the field's taps; it takes them again if it comes back on while up.
void UIFarmGimmickMenuPopupButton::WhenEnabled() {
    if (m_IsUp)
        RegisterInput();
}

void UIFarmGimmickMenuPopupButton::WhenDisabled() {
    UnregisterInput();
}

void UIFarmGimmickMenuPopupButton::WhenDestroyed() {
    UnregisterInput();
}

void UIFarmGimmickMenuPopupButton::OnTap(const TouchInfo& /*touch*/) {
    OnClick();
}

void UIFarmGimmickMenuPopupButton::OnButtonSouth(const InputContext& /*context*/) {
    OnClick();
}

// Field taps, the south button and the reflected call all arrive here, so the scene test covers
// each of them.
void UIFarmGimmickMenuPopupButton::OnClick() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!scenes || scenes->IsBusy() || !scenes->PeekScene().As<HomeTopScene>())
        return;
    OnClickButton.Invoke();
}

} // namespace Velk
