/*
 * Turns one touch on a fixed HUD stick into an offset and a phase, and draws the stick to match.
 * ProcessInput claims a touch and passes its events to Follow, which stores the offset, moves the
 * picture and sets m_Phase. At the end of the frame AfterFrameStep moves that phase on and gives
 * up a finished touch. Place and size come from the stored setting or from the layout, and the
 * pointer device decides whether the root is shown.
 */
#include "app/input/sticks/UIInputVirtualStick.h"

#include "app/input/InputManager.h"
#include "app/input/pointer/EventCamera.h"
#include "app/input/sticks/StickPicture.h"
#include "app/widgets/layouts/UILayoutSwitcher.h"
#include "engine/core/Clock.h"
#include "net/store/SaveData.h"

namespace Velk {

VELK_REGISTER(UIInputVirtualStick::VirtualStickSettingData) {
    VELK_FIELDS(Position, Scale);
}

VELK_REGISTER(UIInputVirtualStick) {
    VELK_FIELDS(m_CanvasGroup, m_LeftStickRoot, m_LeftStickPositionCircle, m_LeftStickDownDirection, m_Switcher,
                m_minAlphaValue, m_alphaChangeSpeedPerSec, m_MoveRadius);
}

std::optional<UIInputVirtualStick::VirtualStickSettingData> UIInputVirtualStick::VirtualStickSettingData::Load() {
    const auto data =
        SaveData::GetData<VirtualStickSettingData>(SaveData::Key::BattleSetting, VIRTUAL_STICK_CTRL_SETTING);
    // A default-built value has a scale of 0 and so counts as no setting; a NaN fails the
    // comparison too.
    return data.Scale > 0 ? std::optional(data) : std::nullopt;
}

void UIInputVirtualStick::WhenStarted() {
    m_OnUnTouch = InputManager::onUnTouch.Subscribe(this, [this] { m_Phase = TouchPhase::Ended; });
    const Handle<InputManager> input = InputManager::I();
    if (const Ptr<IInputDeviceDetector> detector = input ? input->DeviceDetector() : nullptr) {
        m_OnChangePointerDevice = detector->OnChangePointerDevice.Subscribe(this, &UIInputVirtualStick::ShowFor);
        // Called once by hand to set the starting state. Without a detector the root stays as it
        // was.
        ShowFor(detector->CurrentPointerDevice());
    }
}

void UIInputVirtualStick::ShowFor(PointerDeviceType device) {
    const bool shown = device == PointerDeviceType::Touchscreen;
    if (m_LeftStickRoot)
        m_LeftStickRoot->GetSceneObject()->SetActive(shown);
    // Hiding also ends a touch in progress: the phase becomes Ended, and the next AfterFrameStep
    // gives up the touch.
    if (!shown)
        ResetStick();
}

void UIInputVirtualStick::Setup(const Handle<PlayerController>& playerController) {
    m_PlayerController = playerController;
    // This only switches the object off; with the setting on, its active state is left alone.
    if (!IngameSaveData::VirtualStickCtrlEnabled())
        GetSceneObject()->SetActive(false);
    ApplyVirtualStickPositionData(IngameSaveData::InGameUILayoutSetting());
}

void UIInputVirtualStick::ApplyVirtualStickPositionData(UILayout layout) {
    if (const auto custom = IngameSaveData::UseDefaultVirtualStick() ? std::nullopt : VirtualStickSettingData::Load()) {
        m_LeftStickRoot->SetAnchoredPosition({custom->Position.x, custom->Position.y});
        m_LeftStickRoot->SetLocalScale(Vector3::One() * custom->Scale);
    } else {
        m_Switcher->TypeApplyAll(layout);
    }
}

bool UIInputVirtualStick::IsOver(Vector2 screenPosition) const {
    return IsActiveAndEnabled() && (!m_LeftStickRoot || m_LeftStickRoot->GetSceneObject()->IsActiveSelf()) &&
           GetRectTransform()->ContainsScreenPoint(screenPosition, EventCameraOf(*this));
}

std::optional<Vector2> UIInputVirtualStick::CentreOnScreen() const {
    if (!m_LeftStickRoot || !IsActiveAndEnabled() || !m_LeftStickRoot->GetSceneObject()->IsActiveInHierarchy())
        return std::nullopt;
    return m_LeftStickRoot->LocalToScreen(Vector2::Zero(), EventCameraOf(*this));
}

void UIInputVirtualStick::ProcessInput(int touchId, TouchPhase phase, Vector2 screenPosition) {
    // The first finger wins. Until AfterFrameStep frees the stick, the Began of a second finger
    // fails here and is then dropped by the id test below.
    if (phase == TouchPhase::Began && !m_EnabledTouch) {
        m_TouchId = touchId;
        m_EnabledTouch = true;
        return Follow(screenPosition, TouchPhase::Began);
    }
    if (!m_EnabledTouch || touchId != m_TouchId)
        return;
    if (phase == TouchPhase::Moved)
        Follow(screenPosition, TouchPhase::Moved);
    else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        Follow(screenPosition, TouchPhase::Ended);
}

void UIInputVirtualStick::Follow(Vector2 screenPosition, TouchPhase phase) {
    if (m_LeftStickRoot) {
        const std::optional<Vector2> local = m_LeftStickRoot->ScreenToLocal(screenPosition, EventCameraOf(*this));
        // The local point is in the root's own units, so the scale turns it into the parent's: 20
        // at a scale of 1.5 gives 30. A failed conversion counts as no offset.
        m_InputDirection = local.value_or(Vector2::Zero()) * m_LeftStickRoot->LocalScale().x;
    }
    const bool isDragging = phase != TouchPhase::Ended;
    // On release the picture returns to the centre while m_InputDirection keeps its last offset,
    // so readers must go by the phase.
    UpdatePicture(isDragging ? m_InputDirection : Vector2::Zero(), isDragging);
    m_Phase = phase;
}

void UIInputVirtualStick::ResetStick() {
    UpdatePicture(Vector2::Zero(), false);
    m_Phase = TouchPhase::Ended;
}

void UIInputVirtualStick::UpdatePicture(Vector2 offset, bool isDragging) {
    if (m_LeftStickRoot)
        ShowStickDeflection(*m_LeftStickPositionCircle, *m_LeftStickDownDirection, offset, m_MoveRadius, isDragging);
}

void UIInputVirtualStick::AfterFrameStep() {
    Fade();
    // Began lasts for one frame step. After a release m_Phase stays Ended and clears the flag each
    // frame, so a new touch must set Began together with the flag, or it would be lost here.
    if (m_Phase == TouchPhase::Began)
        m_Phase = TouchPhase::Stationary;
    else if (m_Phase == TouchPhase::Ended)
        m_EnabledTouch = false;
}

void UIInputVirtualStick::Fade() {
    const float alpha = m_CanvasGroup->Alpha();
    // An idle stick never gets brighter: from 1 it fades to 0.5, but from 0.2 it stays at 0.2.
    // With the default speed of 4 the way from 1 to 0.5 takes 0.125 seconds.
    const float target = m_EnabledTouch ? 1 : std::min(alpha, m_minAlphaValue);
    m_CanvasGroup->SetAlpha(Math::MoveTowards(alpha, target, m_alphaChangeSpeedPerSec * Clock::DeltaTime()));
}

} // namespace Velk
