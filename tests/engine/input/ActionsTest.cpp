/*
 * Drives input actions, loaded from a JSON asset, with posted device events and checks which
 * callbacks they raise. The fixture enables the asset and writes each started, performed and
 * canceled callback into one string, in the order heard. A test posts input, runs frames so that
 * it is taken up, and then takes the string to compare it. The later tests cover binding
 * overrides, filters and interactive rebinding on the same asset, and the last one covers loading
 * without the fixture.
 */
#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/input/actions/InputActionAsset.h"
#include "engine/input/actions/RebindingOperation.h"

#include "support/engine/Frames.h"
#include "support/engine/Pad.h"

namespace Engine {
namespace {

using Testing::Pad;
using Testing::RunFrames;

/// Every map, action and binding needs an id: saved overrides go by them.
constexpr std::string_view ASSET = R"json({"name": "Test", "maps": [
  {"name": "Play", "id": "00000000-0000-0000-0000-000000000001", "actions": [
    {"name": "Jump", "type": "Button", "id": "00000000-0000-0000-0000-000000000002", "bindings": [
      {"id": "00000000-0000-0000-0000-000000000011", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad"},
      {"id": "00000000-0000-0000-0000-000000000012", "path": "<Keyboard>/space", "groups": "Keyboard"}]},
    {"name": "Tap", "type": "Button", "id": "00000000-0000-0000-0000-000000000003", "bindings": [
      {"id": "00000000-0000-0000-0000-000000000013", "path": "<Gamepad>/buttonWest", "interactions": "Tap"}]},
    {"name": "Hold", "type": "Button", "id": "00000000-0000-0000-0000-000000000004", "bindings": [
      {"id": "00000000-0000-0000-0000-000000000014", "path": "<Gamepad>/buttonWest", "interactions": "Hold"}]},
    {"name": "Move", "type": "Value", "id": "00000000-0000-0000-0000-000000000005", "bindings": [
      {"id": "00000000-0000-0000-0000-000000000015", "path": "<Gamepad>/leftStick",
       "processors": "StickDeadzone,ScaleVector2(x=2)"},
      {"id": "00000000-0000-0000-0000-000000000016", "path": "Dpad", "parts": [
        {"id": "00000000-0000-0000-0000-000000000021", "name": "up", "path": "<Keyboard>/w"},
        {"id": "00000000-0000-0000-0000-000000000022", "name": "down", "path": "<Keyboard>/s"},
        {"id": "00000000-0000-0000-0000-000000000023", "name": "left", "path": "<Keyboard>/a"},
        {"id": "00000000-0000-0000-0000-000000000024", "name": "right", "path": "<Keyboard>/d"}]}]},
    {"name": "Zoom", "type": "Button", "id": "00000000-0000-0000-0000-000000000006", "bindings": [
      {"id": "00000000-0000-0000-0000-000000000017", "path": "<Mouse>/scroll/up"}]}]}],
  "controlSchemes": [{"name": "Pad", "bindingGroup": "Gamepad", "devices": ["<Gamepad>"]}]})json";

// Each test gets its own asset, pad and log, because the test framework builds a new fixture for
// every test. The log is a single string rather than one per action, so a test also checks the
// order in which different actions speak.
class Actions : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Ptr<InputAction>& action : asset->Actions()) {
            action->onStarted.Add([this, action](const InputContext&) { Log(action->Name() + " started"); });
            action->onPerformed.Add([this, action](const InputContext&) { Log(action->Name() + " performed"); });
            action->onCanceled.Add([this, action](const InputContext&) { Log(action->Name() + " canceled"); });
        }
        // Enabled after the handlers are attached, so that no callback can go unheard.
        asset->Enable();
    }
    void TearDown() override { asset->Dispose(); }

    void Log(const std::string& word) { heard += (heard.empty() ? "" : ", ") + word; }
    // Hands over the log and leaves it empty, so the next check sees only what has happened since
    // this one.
    std::string Take() { return std::exchange(heard, {}); }
    Ptr<InputAction> Find(std::string_view name) const { return asset->FindAction(name, true); }

    Ptr<InputActionAsset> asset = InputActionAsset::FromJson(ASSET);
    Pad pad;
    std::string heard;
};

// Both actions listen to the same button, so one press starts both. Held for 14 frames, about
// 0.233 s, it ends in time for Tap and too early for Hold. At 16 frames, about 0.267 s, Tap has
// given up and Hold has performed, and letting go then cancels Hold.
TEST_F(Actions, TapAndHoldPartAtTheirDuration) {
    struct Case {
        int framesHeld;
        const char* heard;
    };
    // Sixty frames to the second: 0.25 s is 15 frames.
    for (const Case& each : {Case{14, "Tap started, Hold started, Tap performed, Hold canceled"},
                             Case{16, "Tap started, Hold started, Tap canceled, Hold performed, Hold canceled"}}) {
        // Posted directly so that the frames run below set the length of the press.
        Input::PostGamepadButton(1, GamepadButton::West, true);
        RunFrames(each.framesHeld);
        pad.Up(GamepadButton::West);
        EXPECT_EQ(Take(), each.heard) << each.framesHeld;
    }
}

TEST_F(Actions, AButtonHeldWhileItsActionIsEnabledDoesNotCount) {
    Find("Jump")->Disable();
    pad.Down(GamepadButton::South);
    // The button is already down at this point. That press must not start the action, neither now
    // nor when it is let go; only the fresh press further down counts.
    Find("Jump")->Enable();
    RunFrames(3);
    pad.Up(GamepadButton::South);
    EXPECT_EQ(Take(), "");
    pad.Down(GamepadButton::South);
    EXPECT_EQ(Find("Jump")->ActiveDevice(), InputDevice::Gamepad);
    EXPECT_TRUE(Find("Jump")->WasPerformedThisFrame());
    pad.Up(GamepadButton::South);
    EXPECT_EQ(Take(), "Jump started, Jump performed, Jump canceled");
    EXPECT_EQ(Find("Jump")->Phase(), InputPhase::Waiting);
}

TEST_F(Actions, ValuesGoThroughTheirProcessorsAndComposites) {
    const Ptr<InputAction> move = Find("Move");
    struct Case {
        Vector2 tilt;
        Vector2 value;
    };
    // A tilt of 0.1 falls inside the deadzone and reads as 0. Only x is scaled by the asset's
    // processor, so a full tilt along y keeps its -1.
    for (const Case& each : {Case{{0.1f, 0}, {0, 0}}, Case{{0.55f, 0}, {1, 0}}, Case{{0, -1}, {0, -1}}}) {
        pad.LeftStick(each.tilt);
        EXPECT_NEAR(move->ReadValue().x, each.value.x, 1e-4) << each.tilt.x;
        EXPECT_NEAR(move->ReadValue().y, each.value.y, 1e-4) << each.tilt.y;
    }
    // The stick goes back to its centre first, so that the value read next comes from the keys
    // alone.
    pad.LeftStick({});
    Input::PostKey(Key::W, true);
    Input::PostKey(Key::A, true);
    RunFrames();
    // Up and left together give a diagonal of length one, about 0.7071 on each axis, rather than
    // (-1, 1), which would be longer than a single key's value.
    EXPECT_NEAR(move->ReadValue().x, -0.7071f, 1e-4);
    EXPECT_NEAR(move->ReadValue().y, 0.7071f, 1e-4);
    EXPECT_EQ(move->ActiveDevice(), InputDevice::Keyboard);
    Input::PostKey(Key::W, false);
    Input::PostKey(Key::A, false);
    RunFrames();
    EXPECT_EQ(move->Phase(), InputPhase::Waiting);
    EXPECT_EQ(move->ReadValue(), Vector2::Zero());
}

TEST_F(Actions, TheWheelRollsLikeAButton) {
    Input::SetMouseActsAsTouch(false);
    Input::PostMouseScroll({0, -1});
    RunFrames(2);
    EXPECT_EQ(Take(), "");
    Input::PostMouseScroll({0, 1});
    // One frame sees the roll and the next sees none, so a single notch yields a press and its
    // release.
    RunFrames(2);
    EXPECT_EQ(Take(), "Zoom started, Zoom performed, Zoom canceled");
}

TEST_F(Actions, OverridesReplaceAndUnassignAndCanBeUndone) {
    const Ptr<InputAction> jump = Find("Jump");
    // Indices follow the order of the bindings in the asset: 0 is the gamepad button, 1 the space
    // key. After both overrides neither original control may reach Jump.
    jump->OverridePath(0, "<Gamepad>/buttonNorth");
    jump->OverridePath(1, "");
    pad.Press(GamepadButton::South);
    Input::PostKey(Key::Space, true);
    RunFrames();
    Input::PostKey(Key::Space, false);
    RunFrames();
    EXPECT_EQ(Take(), "");
    pad.Press(GamepadButton::North);
    EXPECT_EQ(Take(), "Jump started, Jump performed, Jump canceled");
    // An override leaves the path from the asset untouched and shows only in EffectivePath, which
    // is what lets it be undone below.
    EXPECT_EQ(jump->Bindings()[0].path, "<Gamepad>/buttonSouth");
    EXPECT_EQ(jump->Bindings()[0].EffectivePath(), "<Gamepad>/buttonNorth");

    asset->RemoveAllBindingOverrides();
    EXPECT_EQ(jump->Bindings()[1].EffectivePath(), "<Keyboard>/space");
    // The mask lets through only bindings of the Gamepad group, so the space key is silent again
    // although its override is gone.
    asset->SetFilter({.mask = BindingMask{.group = "Gamepad"}});
    Input::PostKey(Key::Space, true);
    RunFrames();
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(asset->FindControlSchemeIndex("Pad"), 0);
    EXPECT_EQ(asset->FindAction("Play/Jump"), jump);
}

TEST_F(Actions, ARebindingTakesANewPressOfWhatItIncludesAndHidesIt) {
    // Held before the operation begins: a rebinding wants a new press, so this button must not be
    // chosen.
    pad.Down(GamepadButton::East);
    const auto operation = Make<RebindingOperation>(RebindingOptions{
        .includedPaths = {"<Gamepad>"}, .excludedPaths = {"<Gamepad>/start"}, .cancelPath = "<Keyboard>/escape"});
    std::string chosen;
    operation->onComplete.Add([&](const std::string& path) { chosen = path; });
    RunFrames(2);
    // Start is on the excluded list and Q is no gamepad control, so neither may end the operation.
    pad.Press(GamepadButton::Start);
    Input::PostKey(Key::Q, true);
    RunFrames();
    EXPECT_EQ(chosen, "");
    pad.Press(GamepadButton::South);
    EXPECT_EQ(chosen, "<Gamepad>/buttonSouth");
    EXPECT_FALSE(operation->IsRunning());
    // South is also bound to Jump, but the press that the rebinding took is kept from the actions.
    EXPECT_EQ(Take(), "");

    bool canceled = false;
    const auto another =
        Make<RebindingOperation>(RebindingOptions{.includedPaths = {"<Gamepad>"}, .cancelPath = "<Keyboard>/escape"});
    // The cancel path works although it lies outside the included paths, and it ends the operation
    // through onCancel.
    another->onCancel.Add([&] { canceled = true; });
    Input::PostKey(Key::Escape, true);
    RunFrames();
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(another->IsRunning());
}

TEST(ActionAsset, NamesItsControlsAndRejectsWhatItCannotRead) {
    EXPECT_EQ(InputControl::Find("<Gamepad>/buttonSouth")->device, InputDevice::Gamepad);
    // An unknown control is reported as null, whereas an asset that cannot be read throws.
    EXPECT_EQ(InputControl::Find("<Keyboard>/nonesuch"), nullptr);
    EXPECT_FALSE(InputControl::Find("<Keyboard>/q")->DisplayName().empty());
    for (const std::string_view text :
         {R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": [{"path": "Nonesuch", "parts": []}]}]}]})",
          R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": [{"path": "<Keyboard>/q",
              "interactions": "Tap(duration"}]}]}]})",
          R"({"maps": [{"name": "M"}]})", "[", R"({"maps": [{"name": "M", "id": "x", "actions": []}]})"})
        EXPECT_THROW(InputActionAsset::FromJson(text), FormatException) << text;
}

} // namespace
} // namespace Engine
