/*
 * Posts gamepad events under one pad id and runs frames after them, so that a test sees their
 * effect as soon as a call returns. Press is Down followed by Up, so the button is held for a
 * frame in between.
 */
#include "support/engine/Pad.h"
#include "support/engine/Frames.h"

namespace Testing {

using namespace Engine;

Pad::Pad(int id) : m_Id(id) {
    Input::PostGamepadConnected(id, "Test pad");
    RunFrames();
}

void Pad::Down(GamepadButton button) const {
    Input::PostGamepadButton(m_Id, button, true);
    RunFrames();
}

void Pad::Up(GamepadButton button) const {
    Input::PostGamepadButton(m_Id, button, false);
    RunFrames();
}

void Pad::Press(GamepadButton button) const {
    Down(button);
    Up(button);
}

void Pad::LeftStick(Vector2 tilt) const {
    // The X half gets no frame of its own, so both halves of the tilt arrive in the one that Axis
    // runs.
    Input::PostGamepadAxis(m_Id, GamepadAxis::LeftX, tilt.x);
    Axis(GamepadAxis::LeftY, tilt.y);
}

void Pad::RightStick(Vector2 tilt) const {
    Input::PostGamepadAxis(m_Id, GamepadAxis::RightX, tilt.x);
    Axis(GamepadAxis::RightY, tilt.y);
}

void Pad::Axis(GamepadAxis axis, float value) const {
    Input::PostGamepadAxis(m_Id, axis, value);
    RunFrames();
}

void Pad::Unplug() const {
    Input::PostGamepadDisconnected(m_Id);
    RunFrames();
}

} // namespace Testing
