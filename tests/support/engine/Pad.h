#pragma once

#include "engine/input/Input.h"

namespace Testing {

/// A gamepad, plugged in from the start. Each call posts its device events and runs the frame that reads them.
class Pad {
public:
    explicit Pad(int id = 1);

    void Down(Engine::GamepadButton button) const;
    void Up(Engine::GamepadButton button) const;
    void Press(Engine::GamepadButton button) const;
    void LeftStick(Engine::Vector2 tilt) const;
    void RightStick(Engine::Vector2 tilt) const;
    void Axis(Engine::GamepadAxis axis, float value) const;
    void Unplug() const;
    int Id() const { return m_Id; }

private:
    int m_Id;
};

} // namespace Testing
