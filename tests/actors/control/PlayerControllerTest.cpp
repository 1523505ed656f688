#include "actors/control/PlayerController.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/PlayerActionInputHandler.h"
#include "actors/control/PlayerControlAssembly.h"
#include "actors/control/Step.h"
#include "actors/players/PlayerParameter.h"
#include "app/input/InputManager.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Format.h"
#include "engine/math/Quaternion.h"
#include "engine/window/Platform.h"
#include "engine/window/Screen.h"
#include "presentation/camera/CameraManager.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A bare character with a step module and a controller that the test steps by hand: the component is off, so that
/// frames only run the character's commands.
struct ControllerRig {
    ControllerRig() {
        const auto tap = Make<PlayerSkillModel>();
        tap->PlayerSkillId = 9001;
        tap->CommandType = ComboCommandType::Tap;
        const auto status = Make<PlayerSkillStatusModel>();
        status->PlayerSkillId = 9001;
        tap->Statuses.push_back(status);
        character = SceneObject::Create("Player")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, nullptr, nullptr);
        step = Make<Velk::Step>();
        character->Optional().Step.Attach(step);
        controller = character->GetSceneObject()->AddComponent<PlayerController>();
        controller->SetEnabled(false);
        PlayerController::InitDummyTouchInfo();
        controller->Initialize(character, {}, {}, nullptr, nullptr, 0);
        controller->ActionSelector().Initialize({tap}, {}, character);
        character->onMoveStart.Add([this] { ++moveStarts; });
        character->onMoveEnd.Add([this] { ++moveEnds; });
        character->onPrePlayAttack.Add([this](const Ptr<ISkillModel>&) { ++attacks; });
        step->onStep.Add([this] { ++steps; });
        RunFrames(10);
    }
    /// The controller's frame, then the character's, which runs what was queued.
    void Frame() {
        controller->Step();
        RunFrames();
    }

    Handle<Character> character;
    Ptr<Velk::Step> step;
    Handle<PlayerController> controller;
    int moveStarts = 0;
    int moveEnds = 0;
    int attacks = 0;
    int steps = 0;
};

// The tap combo reaches the controller in the order of its numbers, whatever order the table lists it in.
TEST(PlayerControllerTest, TheTapComboGoesInTheOrderOfItsNumbers) {
    for (const int32_t no : {3, 1, 2}) {
        const int32_t skillId = 700 + no;
        Store<PlayerSkillModel>(Format(R"({{"PlayerSkillId": {0}, "Statuses": [{{"PlayerSkillStatusId": {1},
                                       "PlayerSkillId": {0}, "AttackId": {2}}}]}})",
                                       skillId, skillId * 10, no));
        Store<PlayerTapSkillModel>(
            Format(R"({{"PlayerTapSkillId": {0}, "PlayerSkillId": {0}, "MountType": 1, "No": {1}}})", skillId, no));
    }
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 12, "MountType": 1})");
    PlayerParameter parameter;
    parameter.UserCharacterModel = Record<UserCharacterModel>(R"({"PlayableCharacterId": 12})");
    const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
    character->InitFields();
    PlayerControlAssembly::InstallController(*character, parameter, false);
    std::vector<int32_t> numbers;
    for (const Ptr<ISkillModel>& tap :
         character->GetPlayerController()->ActionSelector().Group(ComboCommandType::Tap).skills)
        numbers.push_back(tap.As<PlayerTapSkillModel>()->No);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3}));
}

// The controller takes the tap combo of the playable character's mount type and its extreme skill, for a unit on foot
// (the town's human, whose parameter names no mount type) as for one riding.
TEST(PlayerControllerTest, AUnitMountedOrOnFootGetsItsCharactersTapComboAndExtremeSkill) {
    StoreTapCombo(static_cast<int32_t>(MountType::Strike), {1, 2});
    StoreTapCombo(static_cast<int32_t>(MountType::Power), {3});
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 901})");
    Store<PlayableCharacterModel>(Format(R"({{"PlayableCharacterId": 11, "MountType": {0}, "ExtremeSkillId": 901,
                                          "ExtremeSkillReloadInterval": 20}})",
                                         static_cast<int32_t>(MountType::Strike)));
    const auto& strikeCombo = Database::I().GetPlayerTapSkills(MountType::Strike);
    ASSERT_EQ(strikeCombo.size(), 2u);
    for (const MountType mountType : {MountType::Strike, MountType::None}) {
        SCOPED_TRACE(static_cast<int>(mountType));
        PlayerParameter parameter;
        parameter.UserCharacterModel = Record<UserCharacterModel>(R"({"PlayableCharacterId": 11})");
        parameter.MountType = mountType;
        const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
        character->InitFields();
        PlayerControlAssembly::InstallController(*character, parameter, false);
        const std::vector<Ptr<ISkillModel>>& taps =
            character->GetPlayerController()->ActionSelector().Group(ComboCommandType::Tap).skills;
        ASSERT_EQ(taps.size(), 2u);
        EXPECT_EQ(taps[0], strikeCombo[0]);
        EXPECT_EQ(taps[1], strikeCombo[1]);
        EXPECT_TRUE(character->Optional().ExtremeSkill.IsAttached());
        Destroy(character->GetSceneObject());
        RunFrames(1);
    }
}

TEST(PlayerControllerTest, APadStickStartsAMove) {
    ControllerRig rig;
    rig.controller->RequestMove({0, 1});
    rig.Frame();
    EXPECT_EQ(rig.moveStarts, 1);
}

TEST(PlayerControllerTest, AStepWinsOverAnAttackOfTheSameFrame) {
    struct Case {
        const char* name;
        bool step;
        bool attack;
        int steps;
        int attacks;
    };
    for (const Case& test :
         {Case{"step", true, false, 1, 0}, Case{"attack", false, true, 0, 1}, Case{"both", true, true, 1, 0}}) {
        ControllerRig rig;
        if (test.step)
            rig.controller->RequestStep({1, 0});
        if (test.attack)
            rig.controller->RequestAttack();
        rig.Frame();
        EXPECT_EQ(rig.steps, test.steps) << test.name;
        EXPECT_EQ(rig.attacks, test.attacks) << test.name;
    }
}

TEST(PlayerControllerTest, AnInputTooEarlyWaitsForItsWindowOnlyWhereTheCharacterTakesItEarly) {
    struct Case {
        const char* name;
        bool step;
        bool early;
        int steps;
        int attacks;
    };
    for (const Case& test : {Case{"a held step", true, true, 1, 0}, Case{"a dropped step", true, false, 0, 0},
                             Case{"a held tap", false, true, 0, 1}, Case{"a dropped tap", false, false, 0, 0}}) {
        ControllerRig rig;
        // About to lose control: the unit can neither move, step nor attack yet.
        rig.character->willUnControllable = true;
        rig.step->CanPrecedeAvoidInput = test.step && test.early;
        rig.character->canPrecedeAttackInput = !test.step && test.early;
        if (test.step)
            rig.controller->RequestStep({1, 0});
        else
            rig.controller->RequestAttack();
        rig.Frame();
        EXPECT_EQ(rig.steps + rig.attacks, 0) << test.name << ", while the window is shut";
        rig.character->willUnControllable = false;
        rig.Frame();
        rig.Frame();
        EXPECT_EQ(rig.steps, test.steps) << test.name;
        EXPECT_EQ(rig.attacks, test.attacks) << test.name;
    }
}

// Without a direction a step goes backwards from the character itself, and is a back step by its own facing, also while
// a point of its model stands in for it elsewhere as a target, turned another way or with no node under it.
TEST(PlayerControllerTest, AStepWithoutADirectionGoesBackFromTheCharacterNotItsStandIn) {
    SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    for (const bool withNode : {true, false}) {
        ControllerRig rig;
        // Facing +x under a camera that looks along +z: backwards is the screen's left.
        rig.character->RootTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
        if (withNode)
            StandIn(*rig.character, {0, 0, 20});
        else
            StandInWithoutNode(*rig.character);
        std::vector<MotionKey> played;
        rig.character->onPrePlayAction.Add([&](MotionKey motion) { played.push_back(motion); });
        rig.controller->RequestStep({0.05f, 0.05f});
        EXPECT_TRUE(IsNear(rig.controller->MoveInfo().currentInputDirection, {-1, 0})) << withNode;
        rig.Frame();
        EXPECT_EQ(rig.steps, 1) << withNode;
        EXPECT_EQ(played, std::vector{MotionKey::StepBack}) << withNode << ": against the character's own facing";
    }
}

TEST(PlayerControllerTest, LocksKeepTheirInputsFromTheCharacter) {
    ControllerRig rig;
    rig.controller->SetCanTapAttack(false);
    rig.controller->RequestAttack();
    rig.Frame();
    EXPECT_EQ(rig.attacks, 0);
    rig.controller->SetCanMove(false);
    rig.controller->RequestMove({1, 0});
    rig.Frame();
    EXPECT_EQ(rig.moveStarts, 0);
    rig.controller->SetCanStep(false);
    rig.controller->RequestStep({1, 0});
    rig.Frame();
    EXPECT_EQ(rig.steps, 0) << "the step module's tutorial permission";
    rig.controller->SetEnableControl(false);
    rig.controller->SetCanTapAttack(true);
    rig.controller->RequestAttack();
    rig.Frame();
    EXPECT_EQ(rig.attacks, 0) << "the master switch";
}

/// Play itself, which holds the cursor on a desktop.
class PlayScene final : public AppGameScene {
    bool CapturesCursor() const override { return true; }
};
VELK_REGISTER(PlayScene) {}

// On a desktop the mouse looks about and attacks only as a mouse: on the phone's controls it is a finger, and its bare
// motion turns no camera. As a mouse it looks about only while play has the input, and holds the cursor: over the
// menus its motion is the cursor's. A click on the left half of the view, where the phone has its stick, attacks, and
// so does one over the HUD, which the held cursor does not reach.
TEST(PlayerControllerTest, OnADesktopTheMouseLooksAndAttacksOnlyAsAMouseInPlay) {
    StartScreens();
    const Handle<CameraManager> cameras = SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    const auto looks = [&] {
        MoveMouseBy({120, 40});
        const bool looked = cameras->Parameter()->isFreeViewRequest;
        MoveMouseBy({0, 0}, 2);
        cameras->RequestStopFreeCamera();
        return looked;
    };
    for (const bool touchOnly : {true, false}) {
        SCOPED_TRACE(touchOnly ? "the phone's controls" : "a mouse");
        InputManager::UseDesktopDevices(touchOnly);
        const Handle<InputManager> input = SceneObject::Create("Input")->AddComponent<InputManager>();
        ControllerRig rig;
        input->PlayerActionHandler()->SetPlayerController(rig.controller);
        EXPECT_FALSE(looks()) << "the bare motion over the menus";
        AppGameSceneManager::I()->Push<PlayScene>();
        SettleScreens();
        EXPECT_EQ(Platform::IsCursorCaptured(), !touchOnly);
        EXPECT_EQ(looks(), !touchOnly) << "the bare motion in play";

        const auto attacks = [&] {
            ClickMouse(MouseButton::Left);
            rig.Frame();
            return std::exchange(rig.attacks, 0);
        };
        MoveMouseTo({Screen::Width() * 0.2f, Screen::Height() * 0.3f});
        EXPECT_EQ(attacks(), touchOnly ? 0 : 1) << "a click on the left half";
        const Handle<SceneObject> hud = ShowPage(R"("Image": {})");
        EXPECT_EQ(attacks(), touchOnly ? 0 : 1) << "a click over the HUD";
        Destroy(hud);
        AppGameSceneManager::I()->PeekScene()->Complete();
        SettleScreens();
        Destroy(input->GetSceneObject());
        RunFrames();
    }
}

TEST(PlayerControllerTest, AMouseClickOnTheUIStaysThere) {
    ControllerRig rig;
    const auto handler = Make<PlayerActionInputHandler>();
    handler->SetPlayerController(rig.controller);
    const Handle<SceneObject> menu = ShowPage(R"("Image": {})");
    ClickAt({400, 300});
    const auto attack = [&](InputDevice device) {
        handler->OnAttack({.phase = InputPhase::Performed, .device = device});
        rig.Frame();
        return std::exchange(rig.attacks, 0);
    };
    EXPECT_EQ(attack(InputDevice::Mouse), 0) << "the click was the menu's";
    EXPECT_EQ(attack(InputDevice::Gamepad), 1) << "a pad button is no pointer";
    menu->SetActive(false);
    RunFrames();
    EXPECT_EQ(attack(InputDevice::Mouse), 1) << "a click on the world attacks";
}

TEST(PlayerControllerTest, TouchesBelongToTheirHalfOfTheScreen) {
    ControllerRig rig;
    rig.controller->SetEnabled(true);
    const float middle = static_cast<float>(PlayerController::SCREEN_CTRL_X());
    TouchInfo left{.id = 3, .beginPosition = {middle, 10}};
    InputManager::onTap(left);
    EXPECT_EQ(rig.controller->ActionInfo().currentInputType, InputType::None) << "the line itself is the left half's";
    EXPECT_EQ(rig.controller->MoveInfo().currentInputType, InputType::None) << "a left tap has no channel";
    TouchInfo right{.id = 4, .beginPosition = {middle + 1, 10}};
    InputManager::onTap(right);
    EXPECT_EQ(rig.controller->ActionInfo().currentInputType, InputType::Tap);
    left.calledFlick = true;
    InputManager::onFlick(left, {0, 1});
    EXPECT_EQ(rig.controller->MoveInfo().currentInputType, InputType::Flick) << "a left flick steps";
}

} // namespace
} // namespace Velk
