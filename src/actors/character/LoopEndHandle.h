#pragma once

namespace Velk {

/// Ends the loop of a character's current sequence when a condition comes true: a time passing, a landing, a
/// contact, or the loss of the target.
class LoopEndHandle : public Object {
public:
    /// Counts down over the sequence's forward steps; a count that runs already is kept.
    void SetTime(float /*seconds*/) { VELK_PENDING("LoopEndHandle::SetTime"); }
    void UnsetTime() { VELK_PENDING("LoopEndHandle::UnsetTime"); }
    /// On landing; on the ground already, also at the first grounded step after 0.2 s.
    void SetOnGrounded() { VELK_PENDING("LoopEndHandle::SetOnGrounded"); }
    void UnsetOnGrounded() { VELK_PENDING("LoopEndHandle::UnsetOnGrounded"); }
    /// At the first contact with another character.
    void SetOnContact() { VELK_PENDING("LoopEndHandle::SetOnContact"); }
    void UnsetOnContact() { VELK_PENDING("LoopEndHandle::UnsetOnContact"); }
    /// At the first forward step without a target that can be targeted.
    void SetLostTarget() { VELK_PENDING("LoopEndHandle::SetLostTarget"); }
    void UnsetLostTarget() { VELK_PENDING("LoopEndHandle::UnsetLostTarget"); }
};

} // namespace Velk
