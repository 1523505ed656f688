#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

/// The buttons of a device in one frame. A button changes at most once a frame, so no press is ever missed.
template <class Button, std::size_t Count>
class ButtonSet {
public:
    bool IsDown(Button button) const { return m_Down[Index(button)]; }
    bool WasPressed(Button button) const { return Changed(button) && IsDown(button); }
    bool WasReleased(Button button) const { return Changed(button) && !IsDown(button); }
    bool Changed(Button button) const { return m_Changed[Index(button)]; }
    bool AnyDown() const { return m_Down.any(); }
    bool AnyPressed() const { return (m_Down & m_Changed).any(); }

    /// False, with nothing changed, when the change has to wait for the next frame.
    bool TrySet(Button button, bool down) {
        if (IsDown(button) == down)
            return true;
        if (Changed(button))
            return false;
        m_Down[Index(button)] = down;
        m_Changed[Index(button)] = true;
        return true;
    }
    void ForgetChanges() { m_Changed.reset(); }

private:
    static std::size_t Index(Button button) { return static_cast<std::size_t>(button); }

    std::bitset<Count> m_Down;
    std::bitset<Count> m_Changed;
};

/// One thing typed: either an editing key (pressed, or repeating while held) or a piece of UTF-8 text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

struct Keyboard : ButtonSet<Key, 256> {
    /// What was typed in this frame, in order.
    std::vector<Keystroke> strokes;
    /// The text that the input method is still composing.
    std::string composition;

    bool Shift() const { return IsDown(Key::LeftShift) || IsDown(Key::RightShift); }
    bool Control() const { return IsDown(Key::LeftCtrl) || IsDown(Key::RightCtrl); }
    bool Alt() const { return IsDown(Key::LeftAlt) || IsDown(Key::RightAlt); }
};

enum class MouseButton {
    Left = 0,
    Right = 1,
    Middle = 2,
    Back = 3,
    Forward = 4
};

/// Positions are screen pixels from the bottom left.
struct Mouse : ButtonSet<MouseButton, 5> {
    Vector2 position;
    Vector2 delta;
    /// Wheel notches of this frame; y is positive away from the player.
    Vector2 scroll;
};

enum class GamepadButton {
    South = 0,
    East = 1,
    West = 2,
    North = 3,
    Select = 4,
    Home = 5,
    Start = 6,
    LeftStick = 7,
    RightStick = 8,
    LeftShoulder = 9,
    RightShoulder = 10,
    DpadUp = 11,
    DpadDown = 12,
    DpadLeft = 13,
    DpadRight = 14,
    Capture = 15,
    Touchpad = 20,
};

enum class GamepadAxis {
    LeftX = 0,
    LeftY = 1,
    RightX = 2,
    RightY = 3,
    LeftTrigger = 4,
    RightTrigger = 5
};

/// Sticks run from -1 to 1 with y up and no dead zone; triggers from 0 to 1.
struct Gamepad : ButtonSet<GamepadButton, 32> {
    int id = 0;
    std::string name;
    Vector2 leftStick;
    Vector2 rightStick;
    float leftTrigger = 0;
    float rightTrigger = 0;
};

enum class TouchPhase {
    None = 0,
    Began = 1,
    Moved = 2,
    Ended = 3,
    Canceled = 4,
    Stationary = 5
};

/// A finger on the screen. It has one phase a frame: it never begins, moves and ends in the same one.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::None;
    /// Screen pixels from the bottom left.
    Vector2 position;
    Vector2 startPosition;
    Vector2 delta;
    /// Real seconds at the last event and at the first.
    double time = 0;
    double startTime = 0;
    /// The touch mirrors the left mouse button; whoever also reads the mouse skips it.
    bool fromMouse = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

} // namespace Engine
