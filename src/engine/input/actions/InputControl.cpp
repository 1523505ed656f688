/*
 * Holds the table of known controls and reads them from the keyboard, mouse and gamepads as
 * two-dimensional values. Find turns a path into a table entry, whose kind decides how ReadRaw
 * uses its code. Read puts suppression on top: a consumed control, or a mouse that acts as a
 * finger, reads zero. A consumed control stays silent until ReleaseConsumed finds it let go, so
 * that has to be called regularly.
 */
#include "engine/input/actions/InputControl.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/strings/Strings.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

using Kind = InputControl::Kind;

// Indexed by a wheel control's code, so the order must stay that of the scroll names in
// ListControls.
constexpr std::array WHEEL_DIRECTIONS{Vector2::Up(), Vector2::Down(), Vector2::Left(), Vector2::Right()};

// Points into the table behind All, so controls are compared by address.
std::vector<const InputControl*> consumed;
std::string (*keyLabels)(int) = nullptr;
const ProcessReset reset([] {
    consumed.clear();
    keyLabels = nullptr;
});

std::vector<InputControl> ListControls() {
    std::vector<InputControl> controls;
    // Each call adds controls whose codes follow one another.
    const auto adder = [&](InputDevice device, std::string prefix) {
        // The device and prefix are captured by value because adder has returned by the time this
        // lambda runs.
        return [&controls, device, prefix](Kind kind, auto firstCode, std::string_view names) {
            // Only the first code is given: in the function key row f1 gets Key::F1, f2 the code
            // after it, and so on. The names must therefore follow the enum's order without gaps;
            // one added in the middle shifts all codes behind it in that call.
            int code = static_cast<int>(firstCode);
            for (const std::string& name : Strings::Split(names, ' '))
                controls.push_back({prefix + name, device, kind, code++});
        };
    };

    const auto keyboard = adder(InputDevice::Keyboard, "<Keyboard>/");
    keyboard(Kind::Key, Key::A, "a b c d e f g h i j k l m n o p q r s t u v w x y z 1 2 3 4 5 6 7 8 9 0");
    keyboard(Kind::Key, Key::Enter, "enter escape backspace tab space minus equals leftBracket rightBracket backslash");
    keyboard(Kind::Key, Key::Semicolon, "semicolon quote backquote comma period slash capsLock");
    keyboard(Kind::Key, Key::F1, "f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12");
    keyboard(Kind::Key, Key::PrintScreen, "printScreen scrollLock pause insert home pageUp delete end pageDown");
    keyboard(Kind::Key, Key::RightArrow, "rightArrow leftArrow downArrow upArrow");
    keyboard(Kind::Key, Key::NumLock, "numLock numpadDivide numpadMultiply numpadMinus numpadPlus numpadEnter");
    keyboard(Kind::Key, Key::Numpad1, "numpad1 numpad2 numpad3 numpad4 numpad5 numpad6 numpad7 numpad8 numpad9");
    keyboard(Kind::Key, Key::Numpad0, "numpad0 numpadPeriod");
    keyboard(Kind::Key, Key::ContextMenu, "contextMenu");
    keyboard(Kind::Key, Key::LeftCtrl, "leftCtrl leftShift leftAlt leftMeta rightCtrl rightShift rightAlt rightMeta");

    const auto mouse = adder(InputDevice::Mouse, "<Mouse>/");
    mouse(Kind::MouseButton, MouseButton::Left, "leftButton rightButton middleButton backButton forwardButton");
    mouse(Kind::MouseDelta, 0, "delta");
    mouse(Kind::WheelDirection, 0, "scroll/up scroll/down scroll/left scroll/right");

    const auto pad = adder(InputDevice::Gamepad, "<Gamepad>/");
    pad(Kind::PadButton, GamepadButton::South, "buttonSouth buttonEast buttonWest buttonNorth select home start");
    pad(Kind::PadButton, GamepadButton::LeftStick, "leftStickPress rightStickPress leftShoulder rightShoulder");
    pad(Kind::PadButton, GamepadButton::DpadUp, "dpad/up dpad/down dpad/left dpad/right capture");
    pad(Kind::PadButton, GamepadButton::Touchpad, "touchpadButton");
    // For triggers and sticks, code 0 is the left one and 1 the right, as ReadPad expects.
    pad(Kind::Trigger, 0, "leftTrigger rightTrigger");
    pad(Kind::Stick, 0, "leftStick rightStick");
    return controls;
}

// Gives buttons a length of 1 along x, so they can be compared with triggers and sticks.
Vector2 AsValue(bool isDown) {
    return isDown ? Vector2::Right() : Vector2::Zero();
}

Vector2 ReadPad(const InputControl& control, const Gamepad& pad) {
    if (control.kind == Kind::Stick)
        return control.code == 0 ? pad.leftStick : pad.rightStick;
    if (control.kind == Kind::Trigger)
        return {control.code == 0 ? pad.leftTrigger : pad.rightTrigger, 0};
    return AsValue(pad.IsDown(static_cast<GamepadButton>(control.code)));
}

ControlReading ReadPads(const InputControl& control) {
    ControlReading furthest{.device = InputDevice::Gamepad};
    for (const Gamepad& pad : Input::Gamepads()) {
        // Strictly greater, so a tie keeps the earlier pad. With triggers at 0.4 and 0.9 the
        // second pad's reading and id are returned; with nothing pushed the value is zero and no
        // pad's id is set.
        if (const Vector2 value = ReadPad(control, pad); value.SqrMagnitude() > furthest.value.SqrMagnitude())
            furthest = {value, InputDevice::Gamepad, pad.id};
    }
    return furthest;
}

/// The mouse as a finger, and the left button's touch until it ends, even once the mouse is a mouse again.
bool IsFinger(const InputControl& control) {
    if (control.device != InputDevice::Mouse)
        return false;
    // Without the second condition, a left button still held when the mouse stops acting as touch
    // would suddenly read as pressed.
    return Input::MouseActsAsTouch() ||
           (control.kind == Kind::MouseButton && control.code == static_cast<int>(MouseButton::Left) &&
            std::ranges::any_of(Input::Touches(), &Touch::fromMouse));
}

/// "leftShift" becomes "Left Shift", and "dpad/up" becomes "Dpad Up".
std::string AsWords(std::string_view name) {
    std::string words;
    for (const char letter : name) {
        if (letter == '/' || std::isupper(letter))
            words += ' ';
        // A letter after a space is raised, which covers the one behind a slash. Digits start no
        // new word, so "numpad1" becomes "Numpad1".
        if (letter != '/')
            words += words.empty() || words.back() == ' ' ? static_cast<char>(std::toupper(letter)) : letter;
    }
    return words;
}

} // namespace

void SetKeyLabels(std::string (*labelOf)(int)) {
    // Null brings back the names made from the paths.
    keyLabels = labelOf;
}

std::span<const InputControl> InputControl::All() {
    // Built on first use and not changed afterwards, so pointers and spans into it stay valid.
    static const std::vector<InputControl> controls = ListControls();
    return controls;
}

const InputControl* InputControl::Find(std::string_view path) {
    // The whole path must match, case included. An empty path finds nothing, which is how an
    // override unassigns a binding.
    const auto found = std::ranges::find(All(), path, &InputControl::path);
    return found != All().end() ? &*found : nullptr;
}

// Ignores suppression. ReleaseConsumed depends on that: through Read a consumed control would
// always seem let go and be freed at once.
ControlReading InputControl::ReadRaw() const {
    const Mouse& mouse = Input::GetMouse();
    switch (kind) {
    case Kind::Key:
        return {AsValue(Input::GetKeyboard().IsDown(static_cast<Key>(code))), device};
    case Kind::MouseButton:
        return {AsValue(mouse.IsDown(static_cast<MouseButton>(code))), device};
    case Kind::MouseDelta:
        return {mouse.delta, device};
    case Kind::WheelDirection:
        // Down when the scroll has any part in this direction. A scroll of (0, -2) gives 2 against
        // down and -2 against up, so only scroll/down is pressed; a diagonal one presses two.
        return {AsValue(Vector2::Dot(mouse.scroll, WHEEL_DIRECTIONS.at(static_cast<std::size_t>(code))) > 0), device};
    default:
        // The remaining kinds all belong to gamepads.
        return ReadPads(*this);
    }
}

ControlReading InputControl::Read() const {
    return IsFinger(*this) || std::ranges::count(consumed, this) > 0 ? ControlReading{.device = device} : ReadRaw();
}

void InputControl::Consume() const {
    // Consuming a control again while it is held must not make the list grow.
    if (std::ranges::count(consumed, this) == 0)
        consumed.push_back(this);
}

void InputControl::ReleaseConsumed() {
    // Uses the release point, so a trigger that is only partly let go stays consumed.
    std::erase_if(consumed,
                  [](const InputControl* control) { return control->ReadRaw().Magnitude() < BUTTON_RELEASE_POINT; });
}

std::string InputControl::DisplayName() const {
    const std::string label = kind == Kind::Key && keyLabels ? keyLabels(code) : std::string();
    // Used when there is no label for the key. Only the device part is cut off, so "dpad/up" keeps
    // both its words.
    return label.empty() ? AsWords(std::string_view(path).substr(path.find('/') + 1)) : label;
}

bool InputControl::Matches(std::string_view pattern) const {
    // Such a pattern asks for a key by its label. The path's device part is joined with the
    // current display name and compared whole, so the result follows the labels in use.
    if (const std::size_t label = pattern.find("/#("); label != std::string_view::npos)
        return pattern == path.substr(0, label) + "/#(" + DisplayName() + ")";
    // A prefix counts only where a path segment ends: a pattern ending in "dpad" takes in
    // "dpad/up", but one ending in "leftStick" leaves out "leftStickPress".
    return path.starts_with(pattern) && (path.size() == pattern.size() || path[pattern.size()] == '/');
}

} // namespace Engine
