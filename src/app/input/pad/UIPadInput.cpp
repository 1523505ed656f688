/*
 * Keeps the cursor's state and applies it to the on-screen cursor, the system's cursor and the
 * guide. Initalize and Release write the flags for a screen, and UpdateCursor and UpdateGuide then
 * turn them into what is shown, so a setter that changes a flag has to call them too. A change of
 * device comes in through FollowDevice, which picks the kind of cursor and, while the cursor is
 * visible, has the controller set up the top screen again. Under the mouse, the TrackMouse routine
 * swaps the cursor's image.
 */
#include "app/input/pad/UIPadInput.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/input/InputManager.h"
#include "app/input/pad/UIGamePadButton.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "app/widgets/buttons/UIExtendedButton.h"
#include "engine/input/Input.h"
#include "engine/ui/events/UIEvents.h"
#include "engine/window/Platform.h"
#include "net/store/SaveData.h"
#include "outgame/settings/OptionData.h"

namespace Velk {

VELK_REGISTER(CursorSet) {
    VELK_FIELDS(Cursor, Rect, CursorAnimation, ClickAnimation);
}

VELK_REGISTER(UIPadInput) {
    VELK_FIELDS(m_PadCursor, m_BaseRectTransform, m_MoveRate, m_HoverMoveRate, m_ScrollVelocity, m_ScrollSensitivity,
                m_MoveSpeedFactorMax, m_MoveSpeedFactorMin, m_GamePadGuide, m_PadButtonRoot, m_PadButtonPrefab,
                m_GamePadIconSpriteSet);
}

void UIPadInput::WhenCreated() {
    constexpr std::size_t DEFAULT_BUTTON_COUNT = 5;
    if (const Handle<UIManager> ui = UIManager::I()) {
        ui->OnLock.Add(this, [this] { SetUILock(true); });
        ui->OnUnlock.Add(this, [this] { SetUILock(false); });
    }
    // Makes five entries ahead of time; the second call hides them until a guide needs them.
    UseGuideEntries(DEFAULT_BUTTON_COUNT);
    UseGuideEntries(0);
    SetCursorSpeed(SaveData::GetFloat(SaveData::Key::GamepadCursorSpeed, {}, OptionData::DEFAULT_CURSOR_SPEED));
}

void UIPadInput::WhenStarted() {
    if (const Ptr<UIPadInputController> controller = UIPadInputController::Find())
        controller->RegisterUIPadInput();
    ShowMouseImage(false);
    const Handle<InputManager> input = InputManager::I();
    if (const Ptr<IInputDeviceDetector> detector = input ? input->DeviceDetector() : nullptr) {
        m_OnChangePointerDevice = detector->OnChangePointerDevice.Subscribe(this, &UIPadInput::FollowDevice);
        // The subscription brings later changes only, so the device in use now is taken here.
        SetDevice(detector->CurrentPointerDevice());
    }
}

void UIPadInput::FollowDevice(PointerDeviceType device) {
    SetDevice(device);
    // The new device's guide and cursor, for the screen on top.
    const Ptr<UIPadInputController> controller = UIPadInputController::Find();
    if (controller && m_IsVisible)
        controller->PopScene(AppGameSceneManager::I()->PeekScene().Pin());
    else
        // Put away, as in play: a pad that takes over hides the system's cursor all the same.
        UpdateCursor();
}

void UIPadInput::WhenDestroyed() {
    m_OnChangePointerDevice = {};
    m_CursorHandlers.clear();
    m_ScrollHandlers.clear();
    Platform::SetCursorVisible(true);
    Platform::SetCursor(nullptr, {});
}

void UIPadInput::Initalize(bool isEnableEscape, ScrollRects scrollRects, Ptr<GamePadControllInfo> info) {
    m_CurrentState = State::Initialized;
    // Copied before the info is moved into UpdateButtonGuide. Push saves this pointer for Pop.
    m_CurrentControllInfo = info;
    SetScrollRects(std::move(scrollRects));
    UpdateButtonGuide(isEnableEscape, std::move(info), InputManager::IsGamePadActivated());
    // Set before UpdateCursor, which switches the cursor off and drops its handlers while this is
    // false.
    m_IsVisible = true;
    UpdateCursor();
    UpdateGuide();
}

void UIPadInput::Release() {
    m_IsVisible = m_IsEnableGuide = m_IsEnableCursor = m_IsEnableMouseCursor = false;
    m_IsEnableEscape = m_IsEnableDetail = false;
    m_CurrentControllInfo = nullptr;
    // Comes before UpdateCursor, which switches the cursor's object off: EndHover plays the hide
    // animation only while that object is active.
    EndHover();
    UpdateCursor();
    UpdateGuide();
    SetScrollRects({});
    ShowMouseImage(false);
}

bool UIPadInput::Push(Ptr<GamePadControllInfo> info) {
    if (!InputManager::IsGamePadActivated())
        return false;
    // The saved info may be null, as it is after Release. Pop then sets the cursor up with escape
    // turned off.
    m_PendingInfoList.push_back(m_CurrentControllInfo);
    Initalize(true, {}, std::move(info));
    return true;
}

void UIPadInput::Pop() {
    if (m_PendingInfoList.empty())
        return;
    const Ptr<GamePadControllInfo> saved = m_PendingInfoList.front();
    m_PendingInfoList.erase(m_PendingInfoList.begin());
    Initalize(saved && !saved->isDisableEscape, {}, saved);
}

void UIPadInput::SetDevice(PointerDeviceType device) {
    m_CurrentDevice = device;
    m_CurrentCursorType = device == PointerDeviceType::Gamepad ? CursorType::GamePad
                          : device == PointerDeviceType::Mouse ? CursorType::Mouse
                                                               : CursorType::None;
    // Stopped first, so that a second call for the mouse does not leave two trackers running.
    m_MouseRoutine.Stop();
    if (m_CurrentCursorType == CursorType::Mouse)
        m_MouseRoutine = StartRoutine(TrackMouse());
}

void UIPadInput::SetVisible(bool isVisible) {
    if (std::exchange(m_IsVisible, isVisible) == isVisible)
        return;
    UpdateCursor();
    UpdateGuide();
}

void UIPadInput::SetUILock(bool isLocked) {
    m_IsUILock = isLocked;
    UpdateGuide();
}

void UIPadInput::SetMouseCursorEnabled(bool isEnabled) {
    m_IsEnableMouseCursor = isEnabled;
    // Written to the info as well, which Push saves and Pop hands back to Initalize, so the choice
    // stays with the screen's info.
    if (m_CurrentControllInfo)
        m_CurrentControllInfo->isDisableMouseCursor = !isEnabled;
    UpdateCursor();
}

void UIPadInput::UpdateCursor() {
    // Under the mouse or a finger the system's cursor is the capture's (CursorCapture).
    if (m_CurrentDevice == PointerDeviceType::Gamepad)
        Platform::SetCursorVisible(m_IsEnableMouseCursor && m_IsVisible && m_CurrentCursorType == CursorType::Mouse);
    if (!m_IsEnableCursor || !m_IsVisible) {
        m_PadCursor.Cursor->SetActive(false);
        RemoveCursorHandlers();
    } else if (!m_PadCursor.Cursor->IsActiveSelf()) {
        // Under the mouse the object stays inactive, so this branch can run again at the next
        // call. AddCursorHandlers returns early when it has subscribed already.
        m_PadCursor.Cursor->SetActive(m_CurrentCursorType == CursorType::GamePad);
        AddCursorHandlers();
        EndHover();
        // MoveCursor keeps the cursor inside this rectangle, which is read here as the cursor is
        // set up, not at each move.
        m_ScreenRect = m_BaseRectTransform->GetRect();
    }
}

// Undoes the lerp of SetCursorSpeed. With the limits 0.5 and 1.5, a setting of 0.25 is stored as
// 0.75 and comes back as (0.75 - 0.5) / (1.5 - 0.5) = 0.25. The limits must differ, or this
// divides by zero.
float UIPadInput::CursorSpeed() const {
    return (m_CursorSpeedFactor - m_MoveSpeedFactorMin) / (m_MoveSpeedFactorMax - m_MoveSpeedFactorMin);
}

void UIPadInput::SetCursorSpeed(float setting) {
    m_CursorSpeedFactor = std::lerp(m_MoveSpeedFactorMin, m_MoveSpeedFactorMax, setting);
}

void UIPadInput::OnCancel() {
    if (m_IsEnableEscape && m_IsVisible && !UIManager::I()->IsEscapeLocked())
        AppGameSceneManager::I()->Escape();
}

void UIPadInput::RefreshCursorTexture() {
    VELK_LOG_WARNING(VelkLog::UI(), "CursorTexture");
    if (m_CurrentCursorType == CursorType::Mouse)
        ShowMouseImage(m_IsCursorHover);
}

void UIPadInput::ShowMouseImage(bool isHovering) {
    m_IsCursorHover = isHovering;
    const MouseCursorSet::Cursor cursor = m_MouseSet.GetCursor();
    Platform::SetCursor(isHovering ? cursor.clickable : cursor.normal, cursor.hotspot);
}

Routine UIPadInput::TrackMouse() {
    // The wait is the loop's step, so the continue below still waits for a frame instead of
    // spinning. The loop has no end of its own; SetDevice stops it.
    for (;; co_await NextFrame()) {
        if (!m_IsEnableMouseCursor)
            continue;
        const Handle<SceneObject> taker =
            UIEvents::FindHandler<IPointerClickHandler>(m_PointerData.Raycast(Input::GetMouse().position));
        const Handle<UIDummyButton> dummy = taker ? taker->GetComponent<UIDummyButton>() : nullptr;
        // A dummy button counts as clickable only if it leaves the cursor at normal speed, the
        // same rule as in UpdateCursorPosition. The image is set only when the answer changes.
        if (const bool isClickable = taker && (!dummy || dummy->IsMoveCursorNormalSpeed());
            isClickable != m_IsCursorHover)
            ShowMouseImage(isClickable);
    }
}

} // namespace Velk
