#pragma once

#include "engine/math/Vector2.h"

#include <span>
#include <string>

namespace Engine {

enum class InputDevice {
    None = 0,
    Keyboard = 1,
    Mouse = 2,
    Gamepad = 3
};

/// How far a button goes down before it counts as pressed, and comes back before it counts as released.
inline constexpr float BUTTON_PRESS_POINT = 0.5f;
inline constexpr float BUTTON_RELEASE_POINT = 0.375f;

/// What a control, or a binding over controls, reads in this frame. A button's value is in x.
struct ControlReading {
    Vector2 value;
    InputDevice device = InputDevice::None;
    /// Which pad, when the device is one.
    int gamepadId = 0;

    float Magnitude() const { return value.Magnitude(); }
};

/// A key, button, stick or wheel direction, named by a path such as "<Gamepad>/dpad/up". Controls last for the process.
struct InputControl {
    /// Null for a path that names no control.
    static const InputControl* Find(std::string_view path);
    static std::span<const InputControl> All();

    /// As the devices have it. Of several pads, the one that is pushed furthest.
    ControlReading ReadRaw() const;
    /// As actions see it: at rest while it is consumed, and a mouse's control while the mouse acts as a finger.
    ControlReading Read() const;
    /// Hides the control from actions until it is next at rest.
    void Consume() const;
    static void ReleaseConsumed();
    /// What the player would call it. A key has the label that the present keyboard layout gives it.
    std::string DisplayName() const;
    /// Whether this is the control that the path names, or a part of it. "<Keyboard>/#(A)" names a key by its label.
    bool Matches(std::string_view pattern) const;

    enum class Kind {
        Key,
        MouseButton,
        MouseDelta,
        WheelDirection,
        PadButton,
        Trigger,
        Stick
    };
    bool IsButton() const { return kind != Kind::MouseDelta && kind != Kind::Stick; }

    std::string path;
    InputDevice device = InputDevice::None;
    Kind kind = Kind::Key;
    /// Which one of its kind.
    int code = 0;
};

/// Says what the keyboard layout prints on a key, by the key's usage id; empty leaves the US name. The window sets it.
void SetKeyLabels(std::string (*labelOf)(int usageId));

} // namespace Engine
