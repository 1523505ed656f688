/*
 * Decides once per frame which pointer device the player is using. A frame hook calls Update, Used
 * examines touches, pads, mouse and keys in that order, and Change stores a new device and tells
 * the listeners. The mouse's role as a finger is switched along with the device.
 */
#include "app/input/pointer/DesktopInputDeviceDetector.h"

#include "app/input/InputManager.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Velk {
namespace {

/// After the devices (-1000) and before the actions (-900).
constexpr int HOOK_ORDER = -950;
/// How far a stick or trigger goes before the pad counts as used, so that drift does not make it the device.
constexpr float DELIBERATE_TILT = 0.5f;

void UpdateCurrent() {
    if (!InputManager::IsValid())
        return;
    if (const auto detector = InputManager::I()->DeviceDetector().As<DesktopInputDeviceDetector>())
        detector->Update();
}
const FrameHook hook(FramePhase::Begin, &UpdateCurrent, HOOK_ORDER);

bool IsDeflected(const Gamepad& pad) {
    return pad.leftStick.Magnitude() > DELIBERATE_TILT || pad.rightStick.Magnitude() > DELIBERATE_TILT ||
           pad.leftTrigger > DELIBERATE_TILT || pad.rightTrigger > DELIBERATE_TILT;
}

bool IsMouseUsed() {
    const Mouse& mouse = Input::GetMouse();
    return mouse.delta != Vector2::Zero() || mouse.scroll != Vector2::Zero() || mouse.AnyPressed();
}

} // namespace

DesktopInputDeviceDetector::DesktopInputDeviceDetector(bool touchOnly)
    : m_TouchOnly(touchOnly), m_Device(touchOnly ? PointerDeviceType::Touchscreen : PointerDeviceType::Mouse) {
    // Set here directly, because Change does nothing for the device already held.
    Input::SetMouseActsAsTouch(m_Device == PointerDeviceType::Touchscreen);
}

void DesktopInputDeviceDetector::Untouch() {
    if (InputManager::IsValid())
        InputManager::I()->Untouch();
}

void DesktopInputDeviceDetector::SetTouchOnly(bool touchOnly) {
    // Turning it off leaves the touch screen as the device until another is used.
    m_TouchOnly = touchOnly;
    if (touchOnly)
        Change(PointerDeviceType::Touchscreen);
}

void DesktopInputDeviceDetector::Update() {
    // Runs even when touch only, which keeps m_WasPadDeflected current.
    const PointerDeviceType used = Used();
    if (!m_TouchOnly && used != PointerDeviceType::None)
        Change(used);
}

PointerDeviceType DesktopInputDeviceDetector::Used() {
    // Only the step past the limit counts: readings of 0.2, 0.7 and 0.8 report the pad at 0.7
    // alone, so a held stick does not keep the mouse from taking over.
    const bool wasDeflected = std::exchange(m_WasPadDeflected, std::ranges::any_of(Input::Gamepads(), &IsDeflected));
    // A finger made from the mouse is left out, or a click would count as the touch screen.
    if (std::ranges::any_of(Input::Touches(),
                            [](const Touch& touch) { return touch.phase == TouchPhase::Began && !touch.fromMouse; }))
        return PointerDeviceType::Touchscreen;
    const bool padPressed = std::ranges::any_of(Input::Gamepads(), [](const Gamepad& pad) { return pad.AnyPressed(); });
    if (padPressed || (m_WasPadDeflected && !wasDeflected))
        return PointerDeviceType::Gamepad;
    if (IsMouseUsed())
        return PointerDeviceType::Mouse;
    // A pad that was pulled out leaves its player on the keys.
    if (m_Device == PointerDeviceType::Gamepad && Input::Gamepads().empty() && Input::GetKeyboard().AnyPressed())
        return PointerDeviceType::Mouse;
    return PointerDeviceType::None;
}

void DesktopInputDeviceDetector::Change(PointerDeviceType device) {
    if (std::exchange(m_Device, device) == device)
        return;
    // The device is stored and the mouse's role set before the event, so listeners see the new
    // state.
    Input::SetMouseActsAsTouch(device == PointerDeviceType::Touchscreen);
    RunLogged(this, [&] { OnChangePointerDevice(device); });
}

} // namespace Velk
