#include "ingame/hud/UIIngameFullScreenEffect.h"

#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "app/animation/SimpleAnimationController.h"
#include "combat/status/CharacterStatus.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

VELK_REGISTER(UIIngameFullScreenEffect) {
    VELK_FIELDS(m_CanvasGroup, m_PinchEffect, m_PinchEffectPlayer);
}

void UIIngamePinchEffectController::Setup(const Ptr<CharacterStatus>& status, Action<HPState> onChangeHpStatus) {
    Unregister();
    m_CurrentStatus = HPState::None;
    m_OnChangeHpStatus = std::move(onChangeHpStatus);
    m_TargetStatus = status;
    if (!status)
        return;
    status->onUpdateHp.Add(this, &UIIngamePinchEffectController::OnChangePlayerHp);
    m_Unregister = status;
    OnChangePlayerHp();
}

void UIIngamePinchEffectController::Unregister() {
    if (const Ptr<CharacterStatus> watched = std::exchange(m_Unregister, {}).Pin())
        watched->onUpdateHp.Remove(this, &UIIngamePinchEffectController::OnChangePlayerHp);
}

void UIIngamePinchEffectController::OnChangePlayerHp() {
    if (!m_TargetStatus)
        return;
    const bool pinch = m_TargetStatus->HpRate() <= PLAYER_PINCH_HP_RATE;
    const HPState next = pinch ? HPState::Pinch : HPState::Normal;
    if (next == m_CurrentStatus)
        return;
    m_CurrentStatus = next;
    m_OnChangeHpStatus(next);
}

void UIIngameFullScreenEffect::Setup(const Ptr<PlayerUnit>& unit) {
    if (m_CanvasGroup) {
        m_CanvasGroup->SetBlocksRaycasts(false);
        m_CanvasGroup->SetInteractable(false);
    }
    m_PinchController->Unregister();
    if (unit && unit->Player) {
        SetupPinchEffectController(unit->Player->Status());
        return;
    }
    RefreshPinchEffectView(HPState::Normal);
}

void UIIngameFullScreenEffect::SetupPinchEffectController(const Ptr<CharacterStatus>& status) {
    m_PinchController->Setup(status, {this, &UIIngameFullScreenEffect::RefreshPinchEffectView});
}

void UIIngameFullScreenEffect::RefreshPinchEffectView(HPState state) {
    if (state == HPState::None || !m_PinchEffect)
        return;
    const bool pinch = state == HPState::Pinch;
    m_PinchEffect->SetActive(pinch);
    if (pinch && m_PinchEffectPlayer)
        m_PinchEffectPlayer->Play(PINCH_ANIMATION_NAME);
}

void UIIngameFullScreenEffect::UnsubscribeEvents() {
    m_PinchController->Unregister();
}

void UIIngameFullScreenEffect::WhenDestroyed() {
    UnsubscribeEvents();
    UIWindowBase::WhenDestroyed();
}

} // namespace Velk
