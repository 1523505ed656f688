#include "InputTest.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pointer/DesktopInputDeviceDetector.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/window/Platform.h"
#include "support/engine/OffScreen.h"
#include "support/game/GamepadCursor.h"
#include "support/game/SampleScreens.h"

namespace Velk {
namespace {

using enum PointerDeviceType;

/// Play itself, which takes the mouse for looking about.
class PlayScene final : public AppGameScene {
    bool CapturesCursor() const override { return true; }
};
VELK_REGISTER(PlayScene) {}

/// The input manager of a desktop, whose detector is the desktop's.
Handle<InputManager> StartDesktopInput(bool touchOnly = false) {
    InputManager::UseDesktopDevices(touchOnly);
    return StartInput();
}

TEST(DesktopDevices, TheDeviceIsThePointerLastUsedAndKeysChangeNone) {
    const Handle<InputManager> input = StartDesktopInput();
    const Ptr<IInputDeviceDetector> detector = input->DeviceDetector();
    std::vector<PointerDeviceType> changes;
    detector->OnChangePointerDevice.Add([&](PointerDeviceType device) { changes.push_back(device); });
    ASSERT_EQ(detector->CurrentPointerDevice(), Mouse);
    ASSERT_FALSE(Input::MouseActsAsTouch());

    std::optional<Pad> pad;
    const struct {
        const char* input;
        std::function<void()> act;
        PointerDeviceType device;
    } cases[] = {
        {"a pad plugged in", [&] { pad.emplace(); }, Mouse},
        {"a stick's drift", [&] { pad->LeftStick({0.3f, 0}); }, Mouse},
        {"a pad's button", [&] { pad->Press(GamepadButton::South); }, Gamepad},
        {"a key", [] { PressKey(Key::W); }, Gamepad},
        {"the mouse's motion", [] { MoveMouseBy({10, 0}); }, Mouse},
        {"a stick pushed", [&] { pad->LeftStick({1, 0}); }, Gamepad},
        {"the wheel, while the stick stays pushed", [] { TurnWheel(Input::GetMouse().position, 1); }, Mouse},
        {"the stick let go", [&] { pad->LeftStick({}); }, Mouse},
        {"a trigger", [&] { pad->Axis(GamepadAxis::RightTrigger, 1); }, Gamepad},
        {"a touch", [] { TapAt({200, 200}); }, Touchscreen},
        {"a key after the touch", [] { PressKey(Key::Space); }, Touchscreen},
        {"a click", [] { ClickMouse(MouseButton::Left); }, Mouse},
        {"the pad's button again", [&] { pad->Press(GamepadButton::East); }, Gamepad},
        {"the pad pulled out", [&] { pad->Unplug(); }, Gamepad},
        {"a key without a pad", [] { PressKey(Key::W); }, Mouse},
    };
    PointerDeviceType last = Mouse;
    std::vector<PointerDeviceType> expected;
    for (const auto& test : cases) {
        test.act();
        RunFrames();
        EXPECT_EQ(detector->CurrentPointerDevice(), test.device) << test.input;
        EXPECT_EQ(Input::MouseActsAsTouch(), test.device == Touchscreen) << test.input;
        if (std::exchange(last, test.device) != test.device)
            expected.push_back(test.device);
    }
    EXPECT_EQ(changes, expected) << "one event for each change";
}

TEST(DesktopDevices, ThePhonesControlsKeepToTheTouchScreen) {
    const Handle<InputManager> input = StartDesktopInput(true);
    const Ptr<IInputDeviceDetector> detector = input->DeviceDetector();
    int changes = 0;
    detector->OnChangePointerDevice.Add([&](PointerDeviceType) { ++changes; });
    const Pad pad;
    pad.Press(GamepadButton::South);
    MoveMouseBy({10, 0});
    ClickAt({300, 300});
    EXPECT_EQ(detector->CurrentPointerDevice(), Touchscreen);
    EXPECT_TRUE(Input::MouseActsAsTouch());
    EXPECT_EQ(changes, 0);

    // Untouch forgets the finger that is down, as the input manager's own does.
    int untouched = 0;
    InputManager::onUnTouch.Add([&] { ++untouched; });
    detector->Untouch();
    EXPECT_EQ(untouched, 1);
}

/// Play on the scene stack of a desktop, whose cursor the capture holds.
class CursorCaptureTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        input = StartDesktopInput();
        AppGameSceneManager::I()->Push<PlayScene>();
        SettleScreens();
        MoveMouseTo({900, 500});
    }

    OffScreen screen;
    Handle<InputManager> input;
};

TEST_F(CursorCaptureTest, OnlyPlayWithTheInputAndTheFocusHoldsTheCursor) {
    ASSERT_TRUE(Platform::IsCursorCaptured());
    std::optional<Pad> pad;
    Ptr<LockHandle> lock;
    const struct {
        const char* over;
        std::function<void()> take;
        std::function<void()> giveBack;
    } cases[] = {
        {"a popup", [] { PushSample({.name = "Popup", .isPopup = true}); },
         [] { ClickAt(ScreenPointOf(FindUI("Popup/Close"))); }},
        {"a screen", [] { PushSample({.name = "Screen"}); }, [] { ClickAt(ScreenPointOf(FindUI("Screen/Close"))); }},
        {"a dialog",
         [] {
             CommonDialogParam::YesNo("Retire?")->Show();
             SettleScreens();
         },
         [] { PressKey(Key::Escape); }},
        {"an input lock, as the pause menu takes", [&] { lock = input->InputLock(); }, [&] { lock->Dispose(); }},
        {"the focus lost", [] { World::SetFocus(false); }, [] { World::SetFocus(true); }},
        {"a pad", [&] { pad.emplace().Press(GamepadButton::South); }, [] { MoveMouseBy({5, 0}); }},
        {"the phone's controls",
         [&] { input->DeviceDetector().Cast<DesktopInputDeviceDetector>()->SetTouchOnly(true); },
         [&] {
             input->DeviceDetector().Cast<DesktopInputDeviceDetector>()->SetTouchOnly(false);
             MoveMouseBy({5, 0});
         }},
    };
    for (const auto& test : cases) {
        const Vector2 held = Input::GetMouse().position;
        test.take();
        RunFrames(2);
        EXPECT_FALSE(Platform::IsCursorCaptured()) << test.over;
        EXPECT_TRUE(Platform::IsCursorVisible()) << test.over;
        EXPECT_EQ(Input::GetMouse().position, held) << test.over << ": freed where it was held";
        test.giveBack();
        SettleScreens();
        RunFrames(2);
        EXPECT_TRUE(Platform::IsCursorCaptured()) << test.over << " gone";
    }
}

// On a desktop the input manager's scene loads after the scene manager has started, and the pad's buttons reach the
// menus all the same. The pad cursor follows the device: shown, with the system's cursor hidden, while the pad is the
// device, and gone once the mouse moves, which brings the system's cursor back.
TEST_F(CursorCaptureTest, ThePadsMenusFollowTheDevice) {
    const Ptr<LockHandle> menus = input->InputLock();
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    const Handle<SceneObject> padCursor = cursor->GetSceneObject()->Find("Bounds/Cursor");
    std::string answer;
    CommonDialogParam::YesNo("Go on?")
        ->DisableGamePadShortCut()
        ->OnComplete({cursor, [&] { answer += "closed"; }})
        ->Show();
    SettleScreens();
    MoveMouseBy({5, 0});
    EXPECT_FALSE(padCursor->IsActiveInHierarchy()) << "the mouse's";

    const Pad pad;
    pad.Press(GamepadButton::DpadDown);
    RunFrames(2);
    EXPECT_TRUE(padCursor->IsActiveInHierarchy()) << "the pad's";
    EXPECT_FALSE(Platform::IsCursorVisible());

    MoveMouseBy({5, 0});
    RunFrames(2);
    EXPECT_FALSE(padCursor->IsActiveInHierarchy()) << "the mouse's again";
    EXPECT_TRUE(Platform::IsCursorVisible());

    pad.Press(GamepadButton::East);
    SettleScreens();
    EXPECT_EQ(answer, "closed") << "B escapes the dialog";
}

// In play the pad's menus are put away, and a pad that takes over plays with the system's cursor hidden, as the pad's
// menus hide it; the mouse's next move captures it again.
TEST_F(CursorCaptureTest, APadInPlayHidesTheFreedCursor) {
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    cursor->SetDevice(input->DeviceDetector()->CurrentPointerDevice());
    RunFrames(2);
    ASSERT_TRUE(Platform::IsCursorCaptured());

    const Pad pad;
    pad.Press(GamepadButton::South);
    RunFrames(2);
    EXPECT_FALSE(Platform::IsCursorCaptured());
    EXPECT_FALSE(Platform::IsCursorVisible()) << "the pad's";

    MoveMouseBy({5, 0});
    RunFrames(2);
    EXPECT_TRUE(Platform::IsCursorCaptured());
    EXPECT_TRUE(Platform::IsCursorVisible()) << "the mouse's again";
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// Whether a player sees the object at full strength: no group that holds it is still fading in.
bool IsFullyDrawn(const Handle<SceneObject>& object) {
    for (Handle<SceneObject> link = object; link; link = link->Parent()) {
        if (const Handle<CanvasGroup> group = link->GetComponent<CanvasGroup>(); group && group->Alpha() < 1)
            return false;
    }
    return true;
}

/// A press and its release between the same two frames, as a quick click, a touch pad's tap or a quick finger gives
/// them, on a popup's button from the first frame in which the popup shows: each closes the popup, and only it.
TEST_F(ScreenTest, AQuickClickOnADialogThatHasJustAppearedLandsOnce) {
    const OffScreen screen;
    const Handle<InputManager> input = StartDesktopInput();
    const Handle<AppGameScene> below = PushSample({.name = "Below"});
    const struct {
        const char* input;
        bool mouseActsAsTouch;
        std::function<void(Vector2, bool)> post;
    } cases[] = {
        {"a click", false, [](Vector2, bool down) { Input::PostMouseButton(MouseButton::Left, down); }},
        {"a click as a finger", true, [](Vector2, bool down) { Input::PostMouseButton(MouseButton::Left, down); }},
        {"a tap", false,
         [](Vector2 point, bool down) { Input::PostTouch(4, down ? TouchPhase::Began : TouchPhase::Ended, point); }},
    };
    for (const bool waitsForFullStrength : {false, true}) {
        for (const auto& test : cases) {
            const std::string when = waitsForFullStrength ? " once drawn at full strength" : " as it appears";
            AddSampleLayout("Dialog");
            const Handle<SampleScreen> dialog =
                AppGameSceneManager::I()->Push<SampleScreen>(SampleScreenParam{.name = "Dialog", .isPopup = true});
            Handle<SceneObject> close;
            for (int frame = 0; frame < 60 && !close; ++frame) {
                RunFrames();
                close = FindUI("Dialog/Close");
                if (close && waitsForFullStrength && !IsFullyDrawn(close))
                    close = nullptr;
            }
            ASSERT_TRUE(close) << test.input << when;
            Input::SetMouseActsAsTouch(test.mouseActsAsTouch);
            const Vector2 point = ScreenPointOf(close);
            Input::PostMouseWarp(point);
            test.post(point, true);
            test.post(point, false);
            RunSeconds(2);
            EXPECT_FALSE(dialog) << test.input << when;
            EXPECT_EQ(TopScreen(), below) << test.input << when;
            SettleScreens();
        }
    }
}

} // namespace
} // namespace Velk
