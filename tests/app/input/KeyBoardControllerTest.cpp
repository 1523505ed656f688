/*
 * Drives the keyboard controller with posted key changes and checks the commands it queues on a
 * character. KeyboardRig builds the scene, its Frame posts keys, runs the frame and reads the
 * queue, and Describe turns each command into a few words that the tests compare as text. Most
 * checks depend on what earlier frames left held, so the calls within a test can't be reordered
 * freely.
 */
#include "app/input/KeyBoardController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterManager.h"
#include "actors/targeting/Targeting.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"
#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// One queued command in a few words; a direction to two places.
std::string Describe(const Ptr<CharacterCommand>& command) {
    // Adding 0.f turns a negative zero into a positive one: -0.00000004 rounds to -0, and -0 + 0
    // is 0, so the text reads 0.00 and not -0.00.
    const auto direction = [](Vector3 v, bool run) {
        // Rounded first, so that a turned axis's -0.00000004 reads as 0.
        const auto round = [](float f) { return std::round(f * 100) / 100 + 0.f; };
        char text[64];
        std::snprintf(text, sizeof text, " %.2f,%.2f,%.2f%s", round(v.x), round(v.y), round(v.z), run ? " run" : "");
        return std::string(text);
    };
    if (const auto attack = command.As<AttackCommand>()) {
        // The fields that a plain attack leaves at their defaults are folded into one note, so a
        // comparison with "attack 3" also fails when a skill, a sequence index or another motion
        // key slips in.
        const bool plain = attack->sequenceIndex == 0 && !attack->skill && attack->key == MotionKey::Attack;
        return "attack " + std::to_string(attack->attackIndex) + (plain ? "" : " (not a plain attack)");
    }
    if (const auto action = command.As<ActionCommand>())
        return "action " + std::to_string(static_cast<int>(action->motionKey)) +
               (action->parameter == 0 && !action->immediate ? "" : " (not queued plainly)");
    if (const auto start = command.As<MoveStartCommand>())
        return "start" + direction(start->m_Direction, start->m_IsRun);
    if (const auto update = command.As<MoveUpdateCommand>())
        return "update" + direction(update->m_Direction, update->m_IsRun);
    if (command.Is<MoveEndCommand>())
        return "end";
    // A command of another type still leaves a mark in the text, so an unexpected one breaks the
    // comparison instead of going unnoticed.
    return "?";
}

/// A player at the origin facing +x with the keyboard controller, and an enemy 9000 ahead along +z. A point 2000
/// behind the player, facing +z, stands in for it as a target: 11000 from the enemy, and turned a quarter from it.
struct KeyboardRig {
    KeyboardRig() {
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = RegisteredCharacter(*registry, "Player", Vector3::Zero(), GroupParameter(CharacterGroup::Player));
        player->RootTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
        enemy = RegisteredCharacter(*registry, "Enemy", {0, 0, 9000}, GroupParameter(CharacterGroup::Enemy));
        StandIn(*player, {0, 0, -2000});
        // Its own frame would run what the controller queues before the test could read it.
        player->SetEnabled(false);
        player->GetSceneObject()->AddComponent<KeyBoardController>();
        RunFrames();
    }

    /// Keys go down and up before a frame; gives what that frame queued on the player, in order.
    std::string Frame(std::initializer_list<Key> down = {}, std::initializer_list<Key> up = {}) {
        // The disabled player doesn't work through its queue, so commands of the last call would
        // otherwise still be there and be read again.
        player->ClearCommand();
        // Presses are posted before releases, so one call can swap keys: {Digit2}, {Digit1} brings
        // the 2 down while the 1 goes up in the same frame.
        for (const Key key : down)
            Input::PostKey(key, true);
        for (const Key key : up)
            Input::PostKey(key, false);
        RunFrames();
        std::string text;
        for (const Ptr<CharacterCommand>& command : player->QueuedCommands())
            text += (text.empty() ? "" : "; ") + Describe(command);
        return text;
    }

    Handle<CharacterManager> registry;
    Handle<Character> player;
    Handle<Character> enemy;
};

TEST(KeyBoardControllerTest, KeysReadAsTheyChangeFromFrameToFrame) {
    KeyboardRig rig;
    Input::PostKey(Key::Q, true);
    // Down and Up each last a single frame after the change; Stay and None are what they settle
    // into.
    RunFrames();
    EXPECT_EQ(KeyBoardController::GetKey(Key::Q), KeyBoardController::KeyState::Down);
    RunFrames();
    EXPECT_EQ(KeyBoardController::GetKey(Key::Q), KeyBoardController::KeyState::Stay);
    Input::PostKey(Key::Q, false);
    RunFrames();
    EXPECT_EQ(KeyBoardController::GetKey(Key::Q), KeyBoardController::KeyState::Up);
    RunFrames();
    EXPECT_EQ(KeyBoardController::GetKey(Key::Q), KeyBoardController::KeyState::None);
}

TEST(KeyBoardControllerTest, TheDigitsAttackByTheirNumberAndTheShiftedOneIsTheEleventh) {
    KeyboardRig rig;
    // Digit0 comes last, at index 9, and so stands for attack 10.
    const Key digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                          Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};
    for (int attack = 1; attack <= 10; ++attack) {
        const Key digit = digits[attack - 1];
        EXPECT_EQ(rig.Frame({digit}), "attack " + std::to_string(attack));
        EXPECT_EQ(rig.Frame({}, {digit}), "") << "a digit attacks as it goes down only";
    }
    // Shift stays down over the next two checks and goes up together with the 2, so that the later
    // Digit3 is read without it.
    rig.Frame({Key::LeftShift});
    EXPECT_EQ(rig.Frame({Key::Digit1}), "attack 11");
    EXPECT_EQ(rig.Frame({Key::Digit2}, {Key::Digit1}), "attack 2") << "only the 1 is shifted";
    rig.Frame({}, {Key::Digit2, Key::LeftShift});
    // With W held from the frame before, a move would be due as well as the circling on Z; the
    // attack must keep both out of the queue.
    rig.Frame({Key::W});
    EXPECT_EQ(rig.Frame({Key::Digit3, Key::Z}), "attack 3") << "an attack is all its frame does";
}

TEST(KeyBoardControllerTest, ZXAndCCircleTheOpponentNearestToTheCharacterItself) {
    struct Case {
        Key key;
        const char* queued;
    };
    KeyboardRig rig;
    // W goes down a frame early, so that within the loop it already counts as held and gives an
    // update, not a start.
    rig.Frame({Key::W});
    for (const Case& test : {Case{Key::Z, "action 3"}, Case{Key::X, "action 5; update 1.00,0.00,0.00"},
                             Case{Key::C, "action 4; update 1.00,0.00,0.00"}}) {
        // W is held: Z ends the frame, X and C let it go on to the move.
        EXPECT_EQ(rig.Frame({test.key}), test.queued) << "9000 from the player, though 11000 from its stand-in";
        EXPECT_EQ(rig.player->GetTargeting()->TargetCharacter(), rig.enemy);
        // The target is dropped after each round, so the next key has to find the enemy anew and
        // can't pass on the old choice.
        rig.player->GetTargeting()->UnsetTarget();
        rig.Frame({}, {test.key});
    }
    // Releasing W queues an end in this frame; the next call clears it, so an empty text there
    // really means that X did nothing.
    rig.Frame({}, {Key::W});
    // One unit past the range, measured from the player at the origin.
    rig.enemy->GetTransform()->SetPosition({0, 0, 10001});
    EXPECT_EQ(rig.Frame({Key::X}), "") << "nobody within 10000: no target, no circling";
    EXPECT_FALSE(rig.player->GetTargeting()->HasTarget());
}

TEST(KeyBoardControllerTest, WASDMoveAlongTheCharactersOwnFacing) {
    struct Case {
        const char* name;
        std::initializer_list<Key> keys;
        const char* held;
        const char* started = "start 0.00,0.00,0.00";
    };
    // Facing +x, the player's right is -z.
    KeyboardRig rig;
    // Each case takes four frames: the press starts a move with no direction yet, the held keys
    // then give the direction, the release ends it, and the last frame stays empty. As the case's
    // keys are all up again by then, the next one begins from rest.
    for (const Case& test :
         {Case{"forward", {Key::W}, "update 1.00,0.00,0.00"}, Case{"back", {Key::S}, "update -1.00,0.00,0.00"},
          Case{"left", {Key::A}, "update 0.00,0.00,1.00"}, Case{"right", {Key::D}, "update 0.00,0.00,-1.00"},
          Case{"forward and right", {Key::W, Key::D}, "update 0.71,0.00,-0.71"},
          Case{"forward and back cancel", {Key::W, Key::S}, "update 0.00,0.00,0.00"},
          Case{"running", {Key::LeftShift, Key::W}, "update 1.00,0.00,0.00 run", "start 0.00,0.00,0.00 run"}}) {
        EXPECT_EQ(rig.Frame(test.keys), test.started)
            << test.name << ": a key counts for the direction once it is held";
        EXPECT_EQ(rig.Frame(), test.held) << test.name;
        EXPECT_EQ(rig.Frame({}, test.keys), "end") << test.name;
        EXPECT_EQ(rig.Frame(), "") << test.name;
    }
}

TEST(KeyBoardControllerTest, AKeyGoingDownRestartsTheMoveWhileAnotherIsHeld) {
    KeyboardRig rig;
    rig.Frame({Key::W});
    // The new key restarts the move with the direction of the keys already held. Letting W go is
    // no end, because D is held by then and turns the move to the player's right; only the last
    // release ends it.
    EXPECT_EQ(rig.Frame({Key::D}), "start 1.00,0.00,0.00") << "the held W steers, the new D not yet";
    EXPECT_EQ(rig.Frame({}, {Key::W}), "update 0.00,0.00,-1.00") << "one key still held";
    EXPECT_EQ(rig.Frame({}, {Key::D}), "end");
}

} // namespace
} // namespace Velk
