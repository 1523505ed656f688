#pragma once

#include "app/input/pointer/InputDeviceDetector.h"

namespace Velk {

/// On a desktop the pointer is the one last used: the mouse, a pad or a touch screen. It starts as the mouse. Keys act
/// in every mode and change nothing, except that they bring a player whose pad is gone back to the mouse. The mouse
/// is a finger only while the device is the touch screen; otherwise it is a mouse, which actions read.
class DesktopInputDeviceDetector final : public IInputDeviceDetector {
public:
    /// With `touchOnly` the device stays the touch screen, and the mouse a finger: for trying the phone's controls.
    explicit DesktopInputDeviceDetector(bool touchOnly = false);

    PointerDeviceType CurrentPointerDevice() const override { return m_Device; }
    /// Clears the input manager's touches.
    void Untouch() override;

    bool IsTouchOnly() const { return m_TouchOnly; }
    void SetTouchOnly(bool touchOnly);

    /// Reads the devices of this frame. The frame runs it after the devices and before the actions, so that a
    /// mouse that is used again reaches the actions in the same frame.
    void Update();

private:
    PointerDeviceType Used();
    void Change(PointerDeviceType device);

    bool m_TouchOnly = false;
    PointerDeviceType m_Device = PointerDeviceType::Mouse;
    /// Whether a pad's stick or trigger was pushed past the deliberate point in the last frame.
    bool m_WasPadDeflected = false;
};

} // namespace Velk
