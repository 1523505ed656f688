/*
 * Feeds SDL with a virtual gamepad and hand-made events and checks what the engine's input reports
 * after a frame. Input travels from SDL's queue or pad state through the application's frame into
 * the input state, so a frame must run between a change and its check. SDL's y runs down and the
 * engine's runs up, for sticks as well as for the pointer.
 */
#include "engine/input/Input.h"
#include "engine/window/Application.h"

#include <SDL.h>

namespace Engine {
namespace {

constexpr ScreenResolution SIZE{64, 36};

/// An off-screen application whose devices are SDL's own: a virtual gamepad, and events put on SDL's queue.
class DeviceEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // An off-screen window never has the focus, without which SDL drops what pads do.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Balanced by the quit in the teardown, as SDL counts the starts of a subsystem.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }

    // SDL returns 0 for an event that a filter dropped and a negative number for an error, so 1
    // alone means it was queued.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // Built before the setup runs and destroyed after the teardown.
    Application application{{.window = {.size = SIZE, .offScreen = true}}};
};

TEST_F(DeviceEvents, AVirtualPadIsReadWithYUpAndUnpluggedMidPress) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* const joystick = SDL_JoystickOpen(index);
    // The frame lets the application notice the new pad, before any button is pressed.
    application.RunFrame();
    ASSERT_NE(Input::CurrentGamepad(), nullptr);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    // The axis minimum is up in SDL, so the stick must read (0, 1).
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    application.RunFrame();
    const Gamepad& pad = *Input::CurrentGamepad();
    EXPECT_TRUE(pad.WasPressed(GamepadButton::West));
    EXPECT_FALSE(pad.IsDown(GamepadButton::North));
    EXPECT_EQ(pad.leftStick, Vector2(0, 1));
    EXPECT_EQ(pad.rightTrigger, 1);

    // The pad goes while its button is still held. The reference taken above must not be used
    // after this.
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    application.RunFrame();
    EXPECT_EQ(Input::CurrentGamepad(), nullptr);
}

TEST_F(DeviceEvents, TheMouseIsAFingerWithYUpAndKeysKeepTheirOrder) {
    SDL_Event press{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 6}};
    Push(press);
    // The Back key of a device is read as Escape.
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_AC_BACK}}});
    application.RunFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    // Six pixels below the top of a window 36 high is a y of 30.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, SIZE.height - 6));
    EXPECT_TRUE(Input::GetKeyboard().WasPressed(Key::Escape));

    press.button.type = SDL_MOUSEBUTTONUP;
    press.button.state = SDL_RELEASED;
    Push(press);
    application.RunFrame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
}

} // namespace
} // namespace Engine
