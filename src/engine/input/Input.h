#pragma once

#include "engine/core/Action.h"
#include "engine/input/Devices.h"
#include "engine/math/Rect.h"

#include <span>

/// The state of the input devices. It changes only at the start of a frame.
namespace Engine::Input {

const Keyboard& GetKeyboard();
const Mouse& GetMouse();
/// In the order in which they began. A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();

/// In the order in which they were plugged in. Pointers into the list last for the frame.
std::span<const Gamepad> Gamepads();
/// The pad last used or plugged in; null when there is none.
const Gamepad* CurrentGamepad();
/// Raised with the pad's id and whether it is now connected.
Action<int, bool>& OnGamepadConnection();

/// Whether the mouse acts as a finger: its left button touches, and actions see none of the mouse, neither its
/// motion nor its buttons nor its wheel. On by default.
bool MouseActsAsTouch();
void SetMouseActsAsTouch(bool enabled);

/// While the mouse is captured, its pointer is hidden and stays where it was: the mouse reports only its motion
/// (PostMouseDelta), and the UI sees nothing of it. Platform::CaptureCursor sets it, with the window's own capture.
bool IsMouseCaptured();
void SetMouseCaptured(bool captured);

/// Turns on typed text and the input method, whose candidates appear beside `field` (screen pixels).
void BeginTextEntry(const Rect& field);
void EndTextEntry();
/// The field being typed into; null when there is none.
const Rect* TextEntryField();

/// While the condition holds, the events posted wait, in order, for the first frame in which it does not, so that a
/// press on something still on its way in lands on it once it takes input. A hold lasts at most HOLD_LIMIT_SECONDS
/// of unscaled time at a stretch, and the events then flow whatever the condition says. None clears it.
constexpr double HOLD_LIMIT_SECONDS = 0.5;
void HoldEventsWhile(Func<bool()> condition);

/// The window and tests report events through these. They take effect in order, from the next frame on.
void PostKey(Key key, bool down);
void PostKeyRepeat(Key key);
void PostText(std::string text);
void PostComposition(std::string text);
void PostMouseMove(Vector2 position);
/// The pointer is put there without moving: no delta comes of it, as when the system places the cursor.
void PostMouseWarp(Vector2 position);
/// The mouse moves and its pointer stays, as a captured mouse reports its motion: a delta without a new position.
void PostMouseDelta(Vector2 delta);
void PostMouseButton(MouseButton button, bool down);
void PostMouseScroll(Vector2 notches);
void PostTouch(int id, TouchPhase phase, Vector2 position);
void PostGamepadConnected(int id, std::string name);
void PostGamepadDisconnected(int id);
void PostGamepadButton(int id, GamepadButton button, bool down);
void PostGamepadAxis(int id, GamepadAxis axis, float value);

} // namespace Engine::Input
