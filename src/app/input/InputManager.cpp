/*
 * Turns device touches into gesture events and switches the game's action maps on and off. Each
 * UpdateStep files the frame's touches in two records, raises events from them, frees the ended
 * ones and then runs the player action handler. A touch goes to the virtual stick or to the plain
 * gesture path, depending on where it begins. One locker disables the whole component, which swaps
 * the in-game maps for the OutGameUI map; the other turns off the Player map alone. Init must run
 * before the maps are reached, and WhenStarted before the scaled thresholds mean anything.
 */
#include "app/input/InputManager.h"

#include "actors/control/PlayerActionInputHandler.h"
#include "app/input/actions/TemporaryGamepadActions.h"
#include "app/input/actions/VelkInput.h"
#include "app/input/pointer/CursorCapture.h"
#include "app/input/pointer/DesktopInputDeviceDetector.h"
#include "app/input/rebind/RebindUtil.h"
#include "app/input/sticks/UIInputVirtualStick.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/window/Screen.h"
#include "net/store/SaveData.h"

namespace Velk {

VELK_REGISTER(InputManager) {
    VELK_FIELDS(dragThresholdLength, stickMaxLength, stickThresholdLength, flickThresholdLengthHigh,
                flickThresholdLengthLow, longTouchTime, flickTime);
}

Action<TouchInfo> InputManager::onTouchOn;
Action<TouchInfo> InputManager::onTap;
Action<TouchInfo> InputManager::onTouchOff;
Action<TouchInfo> InputManager::onLongTouch;
Action<TouchInfo, Vector2> InputManager::onFlick;
Action<TouchInfo, Vector2> InputManager::onLongFlick;
Action<TouchInfo> InputManager::onStick;
Action<TouchInfo> InputManager::onDrag;
Action<TouchInfo, TouchInfo, float> InputManager::onPinch;
Action<> InputManager::onUnTouch;

namespace {

using CtrlType = TouchInfo::CtrlType;

// At 320 dpi the rate is 320 / 160 = 2, so a drag threshold of 20 becomes 40 screen pixels.
constexpr float REFERENCE_DPI = 160;

/// Whether the client runs on a desktop, and then whether it keeps to the touch screen.
std::optional<bool> desktopTouchOnly;

// The events and the desktop choice are statics that no instance clears. An event added to the
// class must be added to this list too, or its handlers survive the reset.
const ProcessReset reset([] {
    desktopTouchOnly.reset();
    using M = InputManager;
    for (ActionBase* event :
         std::initializer_list<ActionBase*>{&M::onTouchOn, &M::onTap, &M::onTouchOff, &M::onLongTouch, &M::onFlick,
                                            &M::onLongFlick, &M::onStick, &M::onDrag, &M::onPinch, &M::onUnTouch})
        event->Clear();
});

float Now() {
    return static_cast<float>(Clock::Time());
}

} // namespace

/// Keeps the Player map off while the player-control lock is held.
class PlayerActionInputLocker final : public Object, public ILockerHandler {
public:
    PlayerActionInputLocker(Handle<InputManager> manager, Ptr<InputActionMap> map)
        : m_Manager(std::move(manager)), m_Map(std::move(map)) {}

    void OnLocked(Locker&) override { m_Map->Disable(); }
    // The manager's state is tested because this lock can be released while InputLock is still
    // held; the Player map must then stay off until WhenEnabled turns it on.
    void OnUnlocked(Locker&) override {
        if (m_Manager && m_Manager->IsEnabled())
            m_Map->Enable();
    }

private:
    Handle<InputManager> m_Manager;
    Ptr<InputActionMap> m_Map;
};

// m_Locker exists from construction, so InputLock works before Init, while the player-control
// locker is made only in Init.
InputManager::InputManager()
    : m_PlayerActionHandler(Make<PlayerActionInputHandler>()),
      m_TemporaryGamepadActions(Make<TemporaryGamepadActions>()), m_Locker(Make<Locker>(this)) {}

// m_Input comes first because PlayerControl dereferences it. The handler gets its actions before
// it is set as receiver and the map is enabled, so no callback reaches it uninitialized.
void InputManager::Init() {
    m_Input = Make<VelkInput>();
    PlayerActions& player = PlayerControl();
    m_PlayerActionHandler->Initialize(player.Move(), player.Look(), player.LockOn());
    player.SetCallbacks(m_PlayerActionHandler);
    player.Enable();
    m_TemporaryGamepadActions->Enable();
    m_PlayerActionLockHandler = Make<PlayerActionInputLocker>(this, player.Get());
    m_PlayerActionLocker = Make<Locker>(m_PlayerActionLockHandler);
    m_DeviceDetector = Make<MobileInputDeviceDetector>();
    // Three states: unset keeps the mobile detector, false selects the desktop one, and true
    // selects the desktop one limited to touch.
    if (desktopTouchOnly) {
        m_DeviceDetector = Make<DesktopInputDeviceDetector>(*desktopTouchOnly);
        GetSceneObject()->AddComponent<CursorCapture>();
    }
    // Damaged overrides are reported, and the game goes on with those that could be applied.
    RunLogged(this, [this] { LoadBindingOverrides(); });
}

// Only Init reads this value, so it has to be set before the instance is initialized.
void InputManager::UseDesktopDevices(bool touchOnly) {
    desktopTouchOnly = touchOnly;
}

void InputManager::LoadBindingOverrides() {
    if (const std::string json = SaveData::GetString(SaveData::Key::KeyBindOverrideJson); !json.empty())
        InputRebind::RebindUtil::LoadBindingOverridesFromJson(PlayerControl().Get(), json);
}

void InputManager::OnRelease() {
    if (m_Input)
        m_Input->Dispose();
    m_TemporaryGamepadActions->Dispose();
}

// Without m_Input there are no maps to switch, and the accessors below would dereference null.
void InputManager::WhenEnabled() {
    if (!m_Input)
        return;
    PlayerControl().Enable();
    InGameUI().Enable();
    OutGameUI().Disable();
}

void InputManager::WhenDisabled() {
    if (!m_Input)
        return;
    PlayerControl().Disable();
    InGameUI().Disable();
    OutGameUI().Enable();
}

// When the screen reports no dpi the rate stays at 1, and the configured lengths count as plain
// pixels.
void InputManager::WhenStarted() {
    if (Screen::Dpi() > 0)
        m_PxRate = Screen::Dpi() / REFERENCE_DPI;
    m_ScaledDragThresholdLength = dragThresholdLength * m_PxRate;
    m_ScaledStickMaxLength = stickMaxLength * m_PxRate;
    // Kept squared so that CheckStickEvent can compare lengths without a square root.
    m_ScaledStickMaxLengthSqr = m_ScaledStickMaxLength * m_ScaledStickMaxLength;
    m_ScaledStickThresholdLength = stickThresholdLength * m_PxRate;
    UpdateInputConfig();
}

void InputManager::UpdateInputConfig() {
    // With the defaults the midpoint of 24 and 8 is 16, so a rate of 2 gives 32 pixels. A changed
    // threshold has no effect until this runs again.
    m_ScaledFlickThresholdLength = m_PxRate * std::midpoint(flickThresholdLengthLow, flickThresholdLengthHigh);
}

void InputManager::WhenFocusChanged(bool hasFocus) {
    if (!hasFocus)
        Untouch();
}

// Untouch frees the records because an end that arrives during the lock would not be routed to
// them.
void InputManager::OnLocked(Locker&) {
    SetEnabled(false);
    Untouch();
}

void InputManager::OnUnlocked(Locker&) {
    SetEnabled(true);
}

Ptr<LockHandle> InputManager::LockPlayerControl() {
    return m_PlayerActionLocker ? m_PlayerActionLocker->HandledLock() : nullptr;
}

// The records are freed before the event, so a handler that calls GetInfo no longer finds the
// touches. No onTouchOff is raised for them.
void InputManager::Untouch() {
    std::ranges::for_each(m_TouchInfos, &TouchInfo::Clear);
    onUnTouch();
}

PlayerActions& InputManager::PlayerControl() const {
    return m_Input->Player();
}

InGameUIActions& InputManager::InGameUI() const {
    return m_Input->InGameUI();
}

OutGameUIActions& InputManager::OutGameUI() const {
    return m_Input->OutGameUI();
}

bool InputManager::IsGamePadActivated() {
    return Input::CurrentGamepad() != nullptr;
}

// Counts the device's touches, including those that found no free record.
int InputManager::touchCount() {
    return static_cast<int>(Input::Touches().size());
}

// Measures |x| + |y|, with the border inside. For a half diagonal of 20, (12, 8) is inside, while
// (15, 10) sums to 25 and is outside although its straight length is about 18.
bool InputManager::ContainsDiamond(Vector2 position, float halfDiagonal) {
    return std::abs(position.x) + std::abs(position.y) <= halfDiagonal;
}

TouchInfo* InputManager::GetInfo(int id) {
    const auto found = std::ranges::find(m_TouchInfos, id, &TouchInfo::id);
    return found != m_TouchInfos.end() ? &*found : nullptr;
}

TouchInfo* InputManager::GetInfo(int id, CtrlType ctrlType) {
    const auto found = std::ranges::find_if(
        m_TouchInfos, [=](const TouchInfo& info) { return info.id == id && info.ctrlType == ctrlType; });
    return found != m_TouchInfos.end() ? &*found : nullptr;
}

// All touches are filed before any event is raised, so a pinch sees both fingers' moves of the
// same frame. Ended records are freed only after the events that read them, so a touch that begins
// in that frame cannot take their place.
void InputManager::UpdateStep() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            RouteNewTouch(touch);
        else if (touch.phase != TouchPhase::None)
            RouteContinuingTouch(touch);
    }
    // A handler that throws must not keep an ended touch in its record.
    for (TouchInfo& info : m_TouchInfos)
        RunLogged(this, [&] { CallSingleTouchEvent(info); });
    RunLogged(this, [this] { CallMultiTouchEvent(); });
    for (TouchInfo& info : m_TouchInfos) {
        if (info.IsOver())
            info.Clear();
    }
    m_PlayerActionHandler->Update();
}

// The stick has first claim on a touch. A second finger that lands on a stick already in use is
// dropped here rather than becoming a plain touch.
void InputManager::RouteNewTouch(const Touch& touch) {
    const bool isOverUI = EventSystem::Current() && EventSystem::Current()->IsPointerOverUI(touch.id);
    if (m_VirtualStick && (!isOverUI || m_VirtualStick->IsIgnoreInputBlock()) &&
        m_VirtualStick->IsOver(touch.startPosition)) {
        if (!m_VirtualStick->EnabledTouch())
            FeedStick(touch);
    } else if (!isOverUI || m_EnableTouchOnUI) {
        SetTouchInfo(touch, touch.position, CtrlType::Touch, isOverUI);
    }
}

void InputManager::RouteContinuingTouch(const Touch& touch) {
    if (m_VirtualStick && m_VirtualStick->EnabledTouch() && m_VirtualStick->TouchId() == touch.id) {
        FeedStick(touch);
    } else if (TouchInfo* dropped = GetInfo(touch.id, CtrlType::Joystick)) {
        // The stick was reset or destroyed under the finger.
        SetTouchInfo({.id = touch.id, .phase = TouchPhase::Canceled, .time = touch.time}, dropped->position,
                     CtrlType::Joystick);
        // The release code reads the last delta, so without this the stick's last move could be
        // raised as a flick.
        dropped->delta = {};
    } else {
        // A finger without a record, such as a third one or one whose stick was dropped earlier,
        // finds nothing in SetTouchInfo and is ignored.
        SetTouchInfo(touch, touch.position, CtrlType::Touch);
    }
}

// The stick is fed first, since whether it holds a touch and where it points are read only after
// that.
void InputManager::FeedStick(const Touch& touch) {
    m_VirtualStick->ProcessInput(touch.id, touch.phase, touch.position);
    if (m_VirtualStick->EnabledTouch())
        SetTouchInfo(touch, m_VirtualStick->InputDirection(), CtrlType::Joystick);
}

void InputManager::SetTouchInfo(const Touch& touch, Vector2 position, CtrlType ctrlType, bool isOverUI) {
    const bool begins = touch.phase == TouchPhase::Began;
    TouchInfo* info = begins ? GetInfo(TouchInfo::FREE) : GetInfo(touch.id, ctrlType);
    if (!info)
        return;

    // Replaces the whole record, because Clear resets only the id and the time and would leave the
    // previous touch's flags and totals. A stick touch begins at zero since its position is
    // already a deflection.
    if (begins) {
        *info = {.id = touch.id,
                 .beginPosition = ctrlType == CtrlType::Touch ? position : Vector2::Zero(),
                 .beginTime = Now(),
                 .isPointerOverSceneObject = isOverUI,
                 .ctrlType = ctrlType};
    } else if (touch.IsOver()) {
        info->endTime = Now();
    } else {
        // Must run before the position is overwritten below. The total is the path travelled, not
        // the distance from the start: 15 pixels out and 15 back count as 30, which passes a drag
        // threshold of 20.
        info->delta = position - info->position;
        info->deltaLength = Vector2::Approximately(position, info->position) ? 0 : info->delta.Magnitude();
        info->deltaLengthTotal += info->deltaLength;
    }
    info->time = touch.time;
    info->touchPhase = touch.phase;
    info->position = position;
    // A stick can be deflected on its first frame, while a plain touch begins with no offset to
    // check. The end of a touch keeps the last axis.
    if (begins ? ctrlType == CtrlType::Joystick : !touch.IsOver())
        CheckStickEvent(*info);
}

// At a rate of 1, (10, 5) sums to 15 and is neutral. (60, 80) has length 100, above the limit of
// 80, and is shortened to (48, 64).
void InputManager::CheckStickEvent(TouchInfo& info) const {
    const Vector2 offset = info.position - info.beginPosition;
    info.isStickNeutral = ContainsDiamond(offset, m_ScaledStickThresholdLength);
    if (info.isStickNeutral) {
        info.axis = {};
        return;
    }
    info.activeStick = true;
    info.axis =
        offset.SqrMagnitude() >= m_ScaledStickMaxLengthSqr ? offset.Normalized() * m_ScaledStickMaxLength : offset;
}

void InputManager::CallSingleTouchEvent(TouchInfo& info) {
    if (!info.enable())
        return;
    if (info.IsOver())
        return CallReleaseEvents(info);

    const bool begins = info.touchPhase == TouchPhase::Began;
    if (begins)
        onTouchOn(info);
    // activeStick is not reset on return to the neutral zone, so onStick goes on with a zero axis.
    if (info.activeStick)
        onStick(info);
    if (!begins)
        CallHeldEvents(info);
}

// Once the path passes the drag threshold, a long touch is no longer possible. A dragged finger
// that rests raises nothing.
void InputManager::CallHeldEvents(TouchInfo& info) {
    if (IsDragged(info)) {
        if (info.deltaLength > 0)
            onDrag(info);
    } else if (!info.calledLongTouch && Now() - info.beginTime >= longTouchTime) {
        onLongTouch(info);
        // Limits the event to one per touch and keeps the release from raising onTap.
        info.calledLongTouch = true;
    }
}

// Judges a flick by the last recorded move alone. At a rate of 1 the limit is 16, so a last move
// of (12, 9) sums to 21 and gives the direction (0.8, 0.6). Under flickTime it is onFlick,
// otherwise onLongFlick.
void InputManager::CallReleaseEvents(TouchInfo& info) {
    if (!info.calledFlick && !ContainsDiamond(info.delta, m_ScaledFlickThresholdLength)) {
        info.calledFlick = true;
        (Now() - info.beginTime < flickTime ? onFlick : onLongFlick)(info, info.delta.Normalized());
    }
    if (!info.calledLongTouch && !info.isPointerOverSceneObject && !IsDragged(info))
        onTap(info);
    onTouchOff(info);
}

void InputManager::CallMultiTouchEvent() {
    // This binding needs exactly two records, so another ENABLE_TOUCH_COUNT does not compile here.
    const auto& [first, second] = m_TouchInfos;
    const auto drags = [this](const TouchInfo& info) { return IsDragged(info) && info.deltaLength > 0; };
    if (!first.enable() || !second.enable() || !(drags(first) || drags(second)))
        return;
    // Subtracting the deltas gives the earlier positions. If one finger rests at x = 300 and the
    // other moves from 110 to 100, the distance grows from 190 to 200 and onPinch gets 10.
    const float before = Vector2::Distance(first.position - first.delta, second.position - second.delta);
    onPinch(first, second, Vector2::Distance(first.position, second.position) - before);
}

} // namespace Velk
