/*
 * Feeds simulated pads, keys, mouse and touches through the input manager and compares which
 * actions performed. The fixture watches each player action under its name, so one log shows both
 * what fired and what did not; Take also empties it, which lets a test check step by step.
 * Rebinding runs through a configurator on the same action map: Start listens, and the next
 * fitting input becomes the path after a few frames. The saved-binding tests start an input
 * manager of their own, because stored overrides are read at its start.
 */
#include "InputTest.h"
#include "app/input/actions/TemporaryGamepadActions.h"
#include "app/input/rebind/RebindUtil.h"
#include "app/input/rebind/VelkInputBindingConfigurator.h"
#include "net/store/SaveData.h"
#include "outgame/settings/OptionData.h"
#include "support/game/SoundStage.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace InputRebind;
using enum GamepadButton;

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Ptr<InputAction>& action : player.Get()->Actions())
            performed->Watch(action->onPerformed, action->Name());
    }

    Ptr<EventLog> PhasesOf(InputAction& action) {
        const auto phases = Make<EventLog>();
        phases->Watch(action.onStarted, "started");
        phases->Watch(action.onPerformed, "performed");
        phases->Watch(action.onCanceled, "canceled");
        return phases;
    }

    // The order of these members matters: player refers into the manager that input holds, so
    // input must be initialised first.
    Handle<InputManager> input = StartInput();
    PlayerActions& player = input->PlayerControl();
    Pad pad;
    Ptr<EventLog> performed = Make<EventLog>();
};

TEST_F(ActionTest, TheWestButtonTapsOrHolds) {
    // 13 frames are a tap, which performs three actions; 16 are a hold, which performs
    // LongTapSkill alone. The two lengths lie on either side of the limit.
    for (const int frames : {13, 16}) {
        pad.Down(West);
        RunFrames(frames);
        pad.Up(West);
        EXPECT_EQ(performed->Take(), frames < 15 ? "Attack InteractGimmick InteractGimmickSub" : "LongTapSkill");
    }
}

TEST_F(ActionTest, UnpluggingMidPressCancelsWithoutATap) {
    const Ptr<EventLog> attack = PhasesOf(*player.Attack());
    const Ptr<EventLog> move = PhasesOf(*player.Move());
    pad.LeftStick({1, 0});
    pad.Down(West);
    EXPECT_EQ(player.Move()->ActiveDevice(), InputDevice::Gamepad);
    // Attack waits for the release, so the pull leaves it started and then canceled, never
    // performed. Move performs as soon as the stick is pushed, so it goes through all three phases
    // and reads zero again.
    pad.Unplug();
    EXPECT_EQ(attack->Take(), "started canceled");
    EXPECT_EQ(move->Take(), "started performed canceled");
    EXPECT_EQ(player.Move()->ReadValue(), Vector2::Zero());
}

TEST_F(ActionTest, ACombinationNeedsItsModifierUnlessThatIsUnassigned) {
    pad.Press(North);
    EXPECT_EQ(performed->Take(), "");
    pad.Down(LeftShoulder);
    pad.Press(North);
    pad.Up(LeftShoulder);
    EXPECT_EQ(performed->Take(), "FlickSkillUp");
    // An empty path unassigns the modifier, after which North alone is enough. The override lands
    // in the player's own map and outlasts this temporary wrapper.
    VelkInputBindings_Player(player).FlickSkillUp_Modifier_Gamepad().ApplyBindingOverride("");
    pad.Press(North);
    EXPECT_EQ(performed->Take(), "FlickSkillUp");
}

TEST_F(ActionTest, ValuesGoThroughTheirProcessors) {
    // A push of 0.1 stays inside the dead zone, so Move has not started.
    pad.LeftStick({0.1f, 0});
    EXPECT_EQ(player.Move()->Phase(), InputPhase::Waiting);
    Input::PostKey(Key::W, true);
    Input::PostKey(Key::D, true);
    pad.RightStick({1, 0});
    // W and D together point to (1, 1), brought to length 1: 1 / √2 = 0.7071 on each axis. The
    // full stick is scaled to 0.5 for looking.
    EXPECT_NEAR(player.Move()->ReadValue().y, 0.7071, 0.001);
    EXPECT_NEAR(player.Look()->ReadValue().x, 0.5, 0.001);
    // A mouse that is a finger looks at nothing; a mouse looks about.
    Input::PostMouseMove({100, 0});
    RunFrames();
    EXPECT_NEAR(player.Look()->ReadValue().x, 0.5, 0.001);
    Input::SetMouseActsAsTouch(false);
    Input::PostMouseMove({200, 0});
    RunFrames();
    EXPECT_NEAR(player.Look()->ReadValue().x, 4, 0.001);
}

TEST_F(ActionTest, TheLeftMouseButtonIsATouchOrAnAttackButNeverBoth) {
    performed->Watch(InputManager::onTap, "tap");
    ClickAt({0, 0});
    EXPECT_EQ(performed->Take(), "tap");
    Input::SetMouseActsAsTouch(false);
    ClickAt({0, 0});
    TurnWheel({0, 0}, -1);
    EXPECT_EQ(performed->Take(), "Attack InteractGimmick InteractGimmickSub CharacterChange2");
}

TEST_F(ActionTest, AButtonHeldThroughALockDoesNotFireAtItsEnd) {
    performed->Watch(input->GetTemporaryGamepadActions()->ButtonSouth->onPerformed, "skip");
    const Ptr<LockHandle> lock = input->InputLock();
    pad.Down(South);
    // South is still down when the lock ends, and it may not count as a new press for the player's
    // actions. The temporary action logged as skip works during the lock, so its one entry is all
    // that is expected.
    lock->Dispose();
    RunFrames(2);
    pad.Up(South);
    EXPECT_EQ(performed->Take(), "skip");
}

TEST_F(ActionTest, RebindingTakesOnlyItsFamilyAndSwallowsThePress) {
    const auto config = Make<VelkInputBindingConfigurator>(player, true);
    const Rebinder step = config->Bindings.Step_Gamepad();
    config->Start(step);
    // A key and the pad's Start button are both passed over, so the configurator goes on
    // listening.
    PressKey(Key::Backspace);
    pad.Press(Start);
    RunFrames(5);
    EXPECT_TRUE(config->IsRebinding());
    pad.Axis(GamepadAxis::LeftTrigger, 1);
    RunFrames(5);
    EXPECT_EQ(step.EffectivePath(), "<Gamepad>/leftTrigger");
    EXPECT_EQ(performed->Take(), "");
    EXPECT_TRUE(config->HasMultiBindKey());

    config->Start(step);
    PressKey(Key::Escape);
    EXPECT_FALSE(config->IsRebinding());
    EXPECT_EQ(step.EffectivePath(), "<Gamepad>/leftTrigger");
}

TEST_F(ActionTest, TheWheelBindsByDirectionAndBackspaceUnassigns) {
    const auto config = Make<VelkInputBindingConfigurator>(player, false);
    const Rebinder attack = config->Bindings.Attack_KeyboardMouse();
    // (1, -1) is as far sideways as down, and down wins; (-1, 0) has only the sideways part and
    // gives left.
    for (const auto& [roll, path] :
         {std::pair{Vector2(1, -1), "<Mouse>/scroll/down"}, {Vector2(-1, 0), "<Mouse>/scroll/left"}}) {
        config->Start(attack);
        Input::PostMouseScroll(roll);
        RunFrames(6);
        EXPECT_EQ(attack.EffectivePath(), path);
    }
    config->Start(attack);
    PressKey(Key::Backspace);
    RunFrames(5);
    EXPECT_EQ(attack.EffectivePath(), "");
}

TEST_F(ActionTest, CombinationsCollideOnlyWithTheSameTwoButtons) {
    const auto config = Make<VelkInputBindingConfigurator>(player, true);
    EXPECT_FALSE(config->HasMultiBindKey());
    // FlickSkillUp is left shoulder with North. Giving FlickSkillDown the same two in swapped
    // roles still collides, so the order doesn't tell them apart.
    config->Bindings.FlickSkillDown_Modifier_Gamepad().ApplyBindingOverride("<Gamepad>/buttonNorth");
    config->Bindings.FlickSkillDown_Binding_Gamepad().ApplyBindingOverride("<Gamepad>/leftShoulder");
    EXPECT_TRUE(config->HasMultiBindKey());

    config->ResetOverrides();
    config->Start(config->Bindings.FlickSkillDown_Modifier_Gamepad());
    // The modifier takes South, and the combination's other half must end up unassigned.
    pad.Press(South);
    RunFrames(5);
    EXPECT_EQ(config->Bindings.FlickSkillDown_Binding_Gamepad().EffectivePath(), "");
    EXPECT_EQ(config->GamepadSinglePathCount("<Gamepad>/buttonSouth"), 2);
}

constexpr std::string_view ATTACK_ON_NORTH =
    R"({"action":"Player/Attack","id":"2a53c36d-3505-4289-8f38-75660c63cf5f","path":"<Gamepad>/buttonNorth",)"
    R"("interactions":"NULL","processors":"NULL"})";

TEST(SavedBindingsTest, ARebindingSurvivesARestart) {
    TestServer server;
    {
        // This block ends before the restart, so the sounds, pad and configurator of the first
        // session are gone by then.
        const SoundStage sounds;
        Spawn("Graphics/GraphicsManager");
        const Ptr<InputActionMap> map = StartInput()->PlayerControl();
        EXPECT_EQ(RebindUtil::SaveBindingOverridesAsJson(map), "");
        const Pad pad;
        const auto config = Make<VelkInputBindingConfigurator>(map, true);
        config->Start(config->Bindings.Attack_Gamepad());
        pad.Press(North);
        RunFrames(5);

        OptionData options = OptionData::LoadOptionData();
        options.pcinput.KeyBindOverrideJson = RebindUtil::SaveBindingOverridesAsJson(map);
        EXPECT_EQ(options.pcinput.KeyBindOverrideJson, R"({"bindings":[)" + std::string(ATTACK_ON_NORTH) + "]}");
        EXPECT_TRUE(OptionData::SaveOptionData(options));
        // The same options again are no change, which saving reports as false.
        EXPECT_FALSE(OptionData::SaveOptionData(options));
    }
    server.RestartClient();

    const Ptr<InputAction> attack = StartInput()->PlayerControl().Attack();
    Pad().Press(North);
    EXPECT_TRUE(attack->WasPerformedThisFrame());
}

TEST(SavedBindingsTest, DamageIsReportedAndTheEarlierRecordsStay) {
    // Comes after the damage in the list. Attack's record comes before it and takes effect, while
    // Step is expected to keep its South button.
    const std::string later = R"({"id":"6a609839-4912-49f3-9c46-6fc27ee3046d","path":""})";
    const auto around = [&](const std::string& damage) {
        return R"({"bindings":[)" + std::string(ATTACK_ON_NORTH) + "," + damage + "," + later + "]}";
    };
    struct Case {
        std::string text;
        const char* error;
        const char* attack;
    };
    // The last text breaks off in the middle, so no record is read and Attack keeps its West
    // button.
    for (const Case& each :
         {Case{around(R"({"id":"00000000-0000-0000-0000-000000000001"})"), "names no binding", "<Gamepad>/buttonNorth"},
          Case{around(R"({"id":"x"})"), "Malformed id", "<Gamepad>/buttonNorth"},
          Case{around(R"({"id":"6a609839-4912-49f3-9c46-6fc27ee3046d","processors":"Odd"})"),
               "Unknown binding behaviour", "<Gamepad>/buttonNorth"},
          Case{R"({"bindings":[)", "line 1", "<Gamepad>/buttonWest"}}) {
        // Both the stored text and the expected error have to be in place before StartInput, which
        // reads the bindings.
        SaveData::SetString(SaveData::Key::KeyBindOverrideJson, {}, each.text);
        ExpectError(each.error);
        const Handle<InputManager> input = StartInput();
        const VelkInputBindings_Player bindings(input->PlayerControl());
        EXPECT_EQ(bindings.Attack_Gamepad().EffectivePath(), each.attack);
        EXPECT_EQ(bindings.Step_Gamepad().EffectivePath(), "<Gamepad>/buttonSouth");
        EXPECT_TRUE(input->InGameUI().enabled());
        // Gone at once, so that the next pass starts a manager that reads its own text.
        DestroyImmediately(input);
    }
}

TEST(OptionDataTest, ABattleResetKeepsTheLayoutAndRestoresTheCamera) {
    IngameSaveData::SetInGameUILayoutSetting(UILayout::TYPE_B);
    IngameSaveData::SetCameraDistanceSetting(0.1f);
    OptionData options;
    // The reset brings the camera back from 0.1 to 0.75 but takes over the layout as it was set.
    options.Initialize(OptionData::Category::Battle);
    EXPECT_EQ(options.battle.UiLayout, UILayout::TYPE_B);
    EXPECT_EQ(options.battle.CameraDistanceSetting, 0.75f);
}

} // namespace

} // namespace Velk

namespace Velk {
namespace {

/// Each press and its release, as the window reports them between the same two frames (a quick click, a touch
/// pad's tap, a quick key) and as a slow hand gives them: both count the same, once.
TEST_F(ActionTest, APressAndReleaseInOneFrameCountOnce) {
    performed->Watch(InputManager::onTap, "tap");
    const struct {
        const char* input;
        bool mouseActsAsTouch;
        std::function<void(bool)> post;
    } cases[] = {
        {"a click in play", false, [](bool down) { Input::PostMouseButton(MouseButton::Left, down); }},
        {"a key", false, [](bool down) { Input::PostKey(Key::Q, down); }},
        {"a click as a finger", true, [](bool down) { Input::PostMouseButton(MouseButton::Left, down); }},
        {"a touch", true,
         [](bool down) { Input::PostTouch(3, down ? TouchPhase::Began : TouchPhase::Ended, {400, 300}); }},
    };
    for (const auto& test : cases) {
        Input::SetMouseActsAsTouch(test.mouseActsAsTouch);
        test.post(true);
        RunFrames(2);
        test.post(false);
        RunFrames(30);
        const std::string slow = performed->Take();
        // The slow press serves as the measure, so the result needn't be spelled out for each
        // input. The check for a non-empty log is needed because two empty ones would be equal
        // too.
        test.post(true);
        test.post(false);
        RunFrames(30);
        EXPECT_NE(slow, "") << test.input;
        EXPECT_EQ(performed->Take(), slow) << test.input;
    }
}

} // namespace
} // namespace Velk
