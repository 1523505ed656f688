/*
 * Reads the keyboard each frame and queues the matching commands on a character. Attacks are tried
 * first, then circling, then movement, and a step that attacks or sees Z go down stops there.
 * Every decision rests on GetKey, which sorts a key into one of four states by comparing its
 * change with its current position.
 */
#include "app/input/KeyBoardController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/targeting/Targeting.h"
#include "engine/input/Input.h"

namespace Velk {

VELK_REGISTER(KeyBoardController) {}

namespace {

using KeyState = KeyBoardController::KeyState;

bool IsShiftHeld() {
    return Input::GetKeyboard().IsDown(Key::LeftShift);
}

bool AnyMoveKeyIs(KeyState state) {
    return std::ranges::count(std::array{Key::W, Key::A, Key::S, Key::D}, state, &KeyBoardController::GetKey) > 0;
}

// Counts a key only from the frame after it went down, since Down is a separate state from Stay.
float Held(Key key) {
    return KeyBoardController::GetKey(key) == KeyState::Stay ? 1 : 0;
}

} // namespace

// Down and Up last for the one frame in which the key changed; Stay and None cover the frames
// between.
KeyState KeyBoardController::GetKey(Key key) {
    const Keyboard& keyboard = Input::GetKeyboard();
    if (keyboard.Changed(key))
        return keyboard.IsDown(key) ? KeyState::Down : KeyState::Up;
    return keyboard.IsDown(key) ? KeyState::Stay : KeyState::None;
}

void KeyBoardController::WhenCreated() {
    m_Character = GetComponent<Character>();
}

void KeyBoardController::UpdateStep() {
    if (!m_Character || TryAttack() || TryCircle(Key::Z, MotionKey::WalkLeft))
        return;
    // The results are ignored, so X and C, unlike Z, still let movement run in the same frame.
    TryCircle(Key::X, MotionKey::WalkBack);
    TryCircle(Key::C, MotionKey::WalkRight);
    Move();
}

bool KeyBoardController::TryAttack() {
    constexpr int DIGIT_COUNT = 10;
    constexpr int SHIFTED_ATTACK = 11;
    for (int attack = 1; attack <= DIGIT_COUNT; ++attack) {
        // Relies on the ten digit keys having consecutive values from Digit1, so attack 3 reads
        // the key two after it. If several go down together, the lowest attack wins.
        if (GetKey(static_cast<Key>(static_cast<int>(Key::Digit1) + attack - 1)) == KeyState::Down) {
            const int index = attack == 1 && IsShiftHeld() ? SHIFTED_ATTACK : attack;
            m_Character->EnqueueCommand(Make<AttackCommand>(index, 0, nullptr, MotionKey::Attack));
            return true;
        }
    }
    return false;
}

bool KeyBoardController::TryCircle(Key key, MotionKey motion) {
    constexpr float SEARCH_DISTANCE = 10000;
    if (GetKey(key) != KeyState::Down)
        return false;
    const Ptr<Targeting> targeting = m_Character->GetTargeting();
    // The search comes before HasTarget so that the test reflects the opponents near the character
    // now. The key counts as handled even when none is found.
    targeting->NearestOpponentFrom(m_Character->RootTransform()->Position(), m_Character->GroupType(), SEARCH_DISTANCE);
    if (targeting->HasTarget())
        m_Character->EnqueueCommand(Make<ActionCommand>(motion, 0, false));
    return true;
}

// The order of the tests matters: letting go of W while D is held sends an update, and the end is
// sent only when no move key is down. Pressing another key during a move sends a new start.
void KeyBoardController::Move() {
    if (AnyMoveKeyIs(KeyState::Down))
        m_Character->EnqueueCommand(Make<MoveStartCommand>(MoveDirection(), IsShiftHeld()));
    else if (AnyMoveKeyIs(KeyState::Stay))
        m_Character->EnqueueCommand(Make<MoveUpdateCommand>(MoveDirection(), IsShiftHeld()));
    else if (AnyMoveKeyIs(KeyState::Up))
        m_Character->EnqueueCommand(Make<MoveEndCommand>());
}

// Turns the keys into a direction relative to where the character faces, flat on the ground.
// Facing (0, 0, 1), W gives (0, 0, 1) and D gives (1, 0, 0); facing (1, 0, 0), D gives (0, 0, -1).
// Opposite keys cancel out.
Vector3 KeyBoardController::MoveDirection() const {
    const Vector2 keys = Vector2(Held(Key::D) - Held(Key::A), Held(Key::W) - Held(Key::S)).Normalized();
    const Vector3 forward = m_Character->RootTransform()->Forward();
    return Vector3(forward.z * keys.x + forward.x * keys.y, 0, forward.z * keys.y - forward.x * keys.x).Normalized();
}

} // namespace Velk
