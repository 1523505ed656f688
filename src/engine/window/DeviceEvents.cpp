/*
 * Translates SDL's keyboard, text, mouse, touch and gamepad events into posts to Input.
 * PostDeviceEvent chooses by event type and ignores types it does not list. SDL measures y
 * downwards, with the mouse in window points and fingers as fractions of the window; positions are
 * posted in screen pixels with y up. A gamepad is opened when it is added, since SDL sends
 * controller events only for open ones.
 */
#include "engine/window/private/DeviceEvents.h"

#include "engine/input/Input.h"
#include "engine/window/Screen.h"

namespace Engine {
namespace {

// At 2 pixels per point on a screen 1440 pixels high, the point (100, 50) becomes (200, 1340).
Vector2 ToScreen(int x, int y, float pixelsPerPoint) {
    return {x * pixelsPerPoint, Screen::Size().y - y * pixelsPerPoint};
}

void PostKey(const SDL_KeyboardEvent& event) {
    // Key shares SDL's scancode numbers up to the right GUI key, so the cast below needs no table.
    // Higher codes are dropped, except the back key, which acts as Escape.
    if (event.keysym.scancode > SDL_SCANCODE_RGUI && event.keysym.scancode != SDL_SCANCODE_AC_BACK)
        return;
    const Key key =
        event.keysym.scancode == SDL_SCANCODE_AC_BACK ? Key::Escape : static_cast<Key>(event.keysym.scancode);
    // A held key arrives as further key-down events; posting them apart keeps them from counting
    // as new presses.
    if (event.repeat)
        Input::PostKeyRepeat(key);
    else
        Input::PostKey(key, event.state == SDL_PRESSED);
}

void PostMouseButton(const SDL_MouseButtonEvent& event, float pixelsPerPoint) {
    constexpr std::array BUTTONS{MouseButton::Left, MouseButton::Middle, MouseButton::Right, MouseButton::Back,
                                 MouseButton::Forward};
    // SDL numbers buttons from 1 in the order of the array, so left becomes 0 and the second extra
    // button 4. A button number of 0 would wrap to a huge index and be dropped below.
    const std::size_t index = event.button - SDL_BUTTON_LEFT;
    if (index >= BUTTONS.size())
        return;
    // The position goes first, so that the press or release applies where it happened. A captured
    // pointer stays put, so it is left alone.
    if (!Input::IsMouseCaptured())
        Input::PostMouseMove(ToScreen(event.x, event.y, pixelsPerPoint));
    Input::PostMouseButton(BUTTONS[index], event.state == SDL_PRESSED);
}

/// A captured mouse reports only how far it moved, y up; its pointer stays where it was held.
void PostMouseMotion(const SDL_MouseMotionEvent& event, float pixelsPerPoint) {
    if (Input::IsMouseCaptured())
        Input::PostMouseDelta({event.xrel * pixelsPerPoint, -event.yrel * pixelsPerPoint});
    else
        Input::PostMouseMove(ToScreen(event.x, event.y, pixelsPerPoint));
}

// Finger positions run from 0 to 1: a y of 0.25 on a screen 720 pixels high is posted as 540.
void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touch pad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        Input::PostTouch(static_cast<int>(event.fingerId), phase,
                         Vector2::Scale({event.x, 1 - event.y}, Screen::Size()));
}

void OpenGamepad(int deviceIndex) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        const char* name = SDL_GameControllerName(pad);
        // Posts the instance ID, not the device index, because later axis, button and removal
        // events carry that ID.
        Input::PostGamepadConnected(SDL_JoystickGetDeviceInstanceID(deviceIndex), name ? name : "");
    }
}

void CloseGamepad(SDL_JoystickID id) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    Input::PostGamepadDisconnected(id);
}

void PostGamepadAxis(const SDL_ControllerAxisEvent& event) {
    const auto axis = static_cast<GamepadAxis>(event.axis);
    // The raw range is -32768 to 32767, so the lowest value would come out just below -1 without
    // the limit.
    const float value = std::max(event.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX), -1.0f);
    // SDL's sticks give positive y when pulled down; only the two y axes are flipped to point up.
    Input::PostGamepadAxis(event.which, axis,
                           axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -value : value);
}

} // namespace

void PostDeviceEvent(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return PostKey(event.key);
    case SDL_TEXTINPUT:
        return Input::PostText(event.text.text);
    case SDL_TEXTEDITING:
        return Input::PostComposition(event.edit.text);
    case SDL_MOUSEMOTION:
        return PostMouseMotion(event.motion, pixelsPerPoint);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return PostMouseButton(event.button, pixelsPerPoint);
    case SDL_MOUSEWHEEL:
        return Input::PostMouseScroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
        return PostFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
        return PostFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
        return PostFinger(event.tfinger, TouchPhase::Ended);
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, whereas in the removal event it is an instance ID.
        return OpenGamepad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return CloseGamepad(event.cdevice.which);
    case SDL_CONTROLLERAXISMOTION:
        return PostGamepadAxis(event.caxis);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return Input::PostGamepadButton(event.cbutton.which, static_cast<GamepadButton>(event.cbutton.button),
                                        event.cbutton.state == SDL_PRESSED);
    }
}

} // namespace Engine
