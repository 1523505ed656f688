/*
 * Draws feedback for touches: a floating movement stick and the skill ring. WhenEnabled subscribes
 * to the input events, OnTouchOn gives a new touch to one of the two, and the later events find
 * their target by the stored touch id. An id of FREE means that the part can take a touch. Setup
 * ties the ring to the current character, whose played skills trigger the flick arrows.
 */
#include "app/input/sticks/UIVirtualStick.h"

#include "actors/character/Character.h"
#include "actors/control/PlayerActionInputHandler.h"
#include "app/input/InputManager.h"
#include "app/input/pointer/EventCamera.h"
#include "app/input/sticks/StickPicture.h"
#include "combat/enchant/EnchantStatus.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/settings/IngameSaveData.h"

namespace Velk {

VELK_REGISTER(UIVirtualStick) {
    VELK_FIELDS(m_LeftStickRoot, m_LeftStickPositionCircle, m_LeftStickDownDirection, m_RightStick,
                m_GamePadFlickSkillPosition, m_MoveRadius);
}

void UIVirtualStick::Setup(const UserPartyUnitModel& unit, const Handle<Character>& character) {
    m_TargetEnchant = character->GetEnchantStatus();
    // The arrow follows the skill that the character plays, not the finger, so skills started by a
    // gamepad show it too. An action without a skill model is skipped.
    m_Dispose = character->onPlayActionWithModel.Subscribe(this, [this](const Ptr<ISkillModel>& skill) {
        if (skill)
            m_RightStick->InvokeSkill(skill->GetCommandType());
    });
    m_PlayerController = character->GetPlayerController();
    m_RightStick->Setup(unit.PlayerSkillSlots);
    // Comes after the ring's own Setup, because Hide acts only once hasSkill is set. It frees the
    // ring's touch, while the floating stick keeps its finger through a change of unit.
    HideRightStick();
}

bool UIVirtualStick::CanUseSkill() const {
    // Needs an earlier Setup, which fills m_TargetEnchant.
    return m_TargetEnchant->CanFlickSkill();
}

void UIVirtualStick::WhenEnabled() {
    HideLeftStick();
    HideRightStick();
    // WhenDisabled empties this list, so enabling again does not leave a handler subscribed twice.
    const auto on = [this](auto& event, auto handler) { m_InputHandlers.push_back(event.Subscribe(this, handler)); };
    on(InputManager::onTouchOn, &UIVirtualStick::OnTouchOn);
    on(InputManager::onDrag, &UIVirtualStick::OnDrag);
    on(InputManager::onLongTouch, &UIVirtualStick::OnLongTouch);
    on(InputManager::onTouchOff, &UIVirtualStick::OnTouchOff);
    on(InputManager::onUnTouch, &UIVirtualStick::HideLeftStick);
    on(InputManager::onUnTouch, &UIVirtualStick::HideRightStick);
    if (const Handle<InputManager> input = InputManager::I())
        on(input->PlayerActionHandler()->OnInputFlickSkill, [this] { MoveRightStick(m_GamePadFlickSkillPosition); });
}

void UIVirtualStick::HideLeftStick() {
    m_LeftTouchId = TouchInfo::FREE;
    m_LeftStickRoot->GetSceneObject()->SetActive(false);
}

void UIVirtualStick::HideRightStick() {
    m_RightTouchId = TouchInfo::FREE;
    m_RightStick->Hide();
}

void UIVirtualStick::MoveLeftStick(Vector2 point) {
    m_LeftStickCenter = point;
    m_LeftStickRoot->SetAnchoredPosition(point);
    // A zero offset clears the deflection left by the touch before.
    ShowStickDeflection(*m_LeftStickPositionCircle, *m_LeftStickDownDirection, Vector2::Zero(), m_MoveRadius, false);
}

Vector2 UIVirtualStick::LocalPoint(const TouchInfo& touch) const {
    const Handle<RectTransform> window = RectTransform::Of(*GetSceneObject());
    // A failed conversion gives zero, which OnTouchOn counts as the right side.
    return window->ScreenToLocal(touch.position, EventCameraOf(*this)).value_or(Vector2::Zero());
}

void UIVirtualStick::OnTouchOn(const TouchInfo& touch) {
    if (touch.ctrlType == TouchInfo::CtrlType::Joystick)
        return;
    const Vector2 point = LocalPoint(touch);
    // With the fixed stick off, a first touch at x = -200 takes the floating stick. A second one
    // at x = -100 falls through to the ring, as does any left touch while the fixed stick is on.
    if (point.x < 0 && !IngameSaveData::VirtualStickCtrlEnabled() && m_LeftTouchId == TouchInfo::FREE) {
        m_LeftTouchId = touch.id;
        MoveLeftStick(point);
        ShowLeftStick();
    } else if (m_RightTouchId == TouchInfo::FREE) {
        m_RightTouchId = touch.id;
        MoveRightStick(point);
        ShowRightStick();
    }
}

void UIVirtualStick::OnDrag(const TouchInfo& touch) {
    // The root stays where the touch began and only the deflection changes: from a centre of
    // (-200, 50), a drag to (-180, 50) gives (20, 0).
    if (touch.id == m_LeftTouchId)
        ShowStickDeflection(*m_LeftStickPositionCircle, *m_LeftStickDownDirection,
                            LocalPoint(touch) - m_LeftStickCenter, m_MoveRadius, touch.activeStick);
}

void UIVirtualStick::OnLongTouch(const TouchInfo& touch) {
    if (touch.id == m_RightTouchId && touch.id != m_LeftTouchId)
        m_RightStick->LongTouch();
}

void UIVirtualStick::OnTouchOff(const TouchInfo& touch) {
    if (touch.id == m_LeftTouchId)
        HideLeftStick();
    if (touch.id == m_RightTouchId)
        HideRightStick();
}

} // namespace Velk
