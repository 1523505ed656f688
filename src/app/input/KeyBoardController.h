#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

class Character;

/// A developer's way to try a character out: the digits attack, Z, X and C circle the nearest opponent, and W, A, S
/// and D move, running with the left Shift key.
class KeyBoardController : public Component {
public:
    enum class KeyState {
        None = 0,
        Down = 1,
        /// Held since an earlier frame.
        Stay = 2,
        Up = 3
    };

    static KeyState GetKey(Key key);
    /// In place of the character on its own object.
    void Initialize(const Handle<Character>& character) { m_Character = character; }

private:
    void WhenCreated() override;
    void UpdateStep() override;

    bool TryAttack();
    /// False unless the key went down.
    bool TryCircle(Key key, MotionKey motion);
    void Move();
    Vector3 MoveDirection() const;

    Handle<Character> m_Character;
};

} // namespace Velk
