#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// A window whose begin switches something of the character on and whose end and abort switch it off.
#define VELK_WINDOW_EVENT(Name)                                                                                        \
    class Name##Event final : public AutoGenerate::Name##EventAutoGenerate {                                           \
    public:                                                                                                            \
        void Begin() override {                                                                                        \
            Set(true);                                                                                                 \
        }                                                                                                              \
        void End() override {                                                                                          \
            Set(false);                                                                                                \
        }                                                                                                              \
        void Abort() override {                                                                                        \
            Set(false);                                                                                                \
        }                                                                                                              \
                                                                                                                       \
    private:                                                                                                           \
        VELK_REFLECT(Name##Event);                                                                                     \
        void Set(bool value) const;                                                                                    \
    };

/// Windows that let the next attack, skill, flick skill, move or reserved attack input through. The flags are
/// shared: of two overlapping windows of one kind, the first to end clears it.
VELK_WINDOW_EVENT(TransitionToAttack)
VELK_WINDOW_EVENT(TransitionToSkill)
VELK_WINDOW_EVENT(TransitionToSameSkill)
VELK_WINDOW_EVENT(CancelToMove)
VELK_WINDOW_EVENT(InputtableAttack)
/// Windows of the step module's avoid flags; nothing without a step module.
VELK_WINDOW_EVENT(CancelToAvoid)
VELK_WINDOW_EVENT(InputtableAvoid)
/// The window of the extreme skill; nothing without one.
VELK_WINDOW_EVENT(TransitionToExSkill)

/// Windows in which the character's loop-end handle ends the loop: after a time, on landing, on contact, or once the
/// target is lost.
VELK_WINDOW_EVENT(LoopEndAtTime)
VELK_WINDOW_EVENT(LoopEndAtGround)
VELK_WINDOW_EVENT(LoopEndAtContact)
VELK_WINDOW_EVENT(LoopEndAtLostTarget)

#undef VELK_WINDOW_EVENT

/// Ends the loop when a hit of the referenced hit event's volume strikes a character.
class LoopEndAtHitAttackEvent final : public AutoGenerate::LoopEndAtHitAttackEventAutoGenerate {
public:
    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(LoopEndAtHitAttackEvent);
};

/// Ends the loop with the break, or at once when the character is not breaking.
class LoopEndAtFinishBreakEvent final : public AutoGenerate::LoopEndAtFinishBreakEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(LoopEndAtFinishBreakEvent);
};

/// Ends the loop when the character already falls faster than the speed at its begin.
class LoopEndIfUnderVerticalVelocityEvent final : public AutoGenerate::LoopEndIfUnderVerticalVelocityEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(LoopEndIfUnderVerticalVelocityEvent);
};

/// Opens the just-step check for the event's duration.
class TransitionToStepAttackEvent final : public AutoGenerate::TransitionToStepAttackEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(TransitionToStepAttackEvent);
};

/// The base sequence speed while it lasts; its end returns the base to 1.
class ChangeSequenceSpeedEvent final : public AutoGenerate::ChangeSequenceSpeedEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(ChangeSequenceSpeedEvent);
};

/// Plays on at the move or the attack speed, and back at the base speed at its end.
class UpdateSequenceSpeedEvent final : public AutoGenerate::UpdateSequenceSpeedEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(UpdateSequenceSpeedEvent);
};

/// Plays the named motion on landing, at once when the character is on the ground already.
class ChangeSequenceAtGroundEvent final : public AutoGenerate::ChangeSequenceAtGroundEventAutoGenerate {
public:
    static PropertyId CallbackName();

    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

    MotionKey Key() const { return m_Key; }

private:
    VELK_REFLECT(ChangeSequenceAtGroundEvent);

    MotionKey m_Key = MotionKey::None;
};

/// The motion key of that exact name; None, with one error line naming the event, for a name that is no key.
MotionKey ParseMotionName(const std::string& name, const SequenceEvent& event);

} // namespace Velk
