#pragma once

#include "engine/core/Recycled.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

class Character;

/// Ends the loop of a character's current sequence when a condition comes true: a time passing, a landing, a
/// contact, or the loss of the target. Times count in the sequence's advanced time. The conditions are independent.
class LoopEndHandle : public Object, public Recycled {
public:
    static constexpr float UNGROUND_WAIT_LIMIT = 0.2f;

    void Initialize(const Handle<Character>& character) { m_Character = character; }
    /// Counts down over the sequence's forward steps; a count that runs already is kept.
    void SetTime(float seconds);
    void UnsetTime();
    /// On landing; on the ground already, also at the first grounded step after 0.2 s.
    void SetOnGrounded();
    void UnsetOnGrounded();
    /// At the first contact with another character.
    void SetOnContact();
    void UnsetOnContact();
    /// At the first forward step without a target that can be targeted.
    void SetLostTarget();
    void UnsetLostTarget();

    // The conditions that wait.
    bool HasTime() const { return static_cast<bool>(m_TimeForward); }
    bool HasOnGrounded() const { return static_cast<bool>(m_OnGrounded); }
    bool HasOnContact() const { return static_cast<bool>(m_OnContact); }
    bool HasLostTarget() const { return static_cast<bool>(m_LostTargetForward); }

private:
    void End();

    Handle<Character> m_Character;
    float m_UngroundWaitLimit = 0;
    float m_LoopEndTimeLeft = 0;
    Subscription m_OnGrounded;
    Subscription m_GroundedForward;
    Subscription m_OnContact;
    Subscription m_LostTargetForward;
    Subscription m_TimeForward;
    Subscription m_TimeSequenceChange;
};

} // namespace Velk
