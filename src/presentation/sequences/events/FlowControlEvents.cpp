/*
 * Opens and closes the windows in which a character may leave its current motion, ends its loops
 * and sets its playback speed. The paired events switch something on in Begin and undo it in End
 * or Abort, and skip the work when the character or the module concerned is missing. What they
 * switch lives on the character, its modules or the sequence's values, so End looks it up again.
 * Loops end either through a handle or module that waits for a condition, or through a
 * LoopEndCommand queued at once. The landing event needs Initalize before Begin, since its motion
 * name is parsed there.
 */
#include "presentation/sequences/events/FlowControlEvents.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/LoopEndHandle.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/Step.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/Speed.h"
#include "actors/skills/ExtremeSkill.h"
#include "combat/attack/IdentifiedAttackHitHandler.h"
#include "combat/damage/BreakModule.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(TransitionToAttackEvent) {}
VELK_REGISTER(TransitionToSkillEvent) {}
VELK_REGISTER(TransitionToSameSkillEvent) {}
VELK_REGISTER(CancelToMoveEvent) {}
VELK_REGISTER(InputtableAttackEvent) {}
VELK_REGISTER(CancelToAvoidEvent) {}
VELK_REGISTER(InputtableAvoidEvent) {}
VELK_REGISTER(TransitionToExSkillEvent) {}
VELK_REGISTER(LoopEndAtTimeEvent) {}
VELK_REGISTER(LoopEndAtGroundEvent) {}
VELK_REGISTER(LoopEndAtContactEvent) {}
VELK_REGISTER(LoopEndAtLostTargetEvent) {}
VELK_REGISTER(LoopEndAtHitAttackEvent) {}
VELK_REGISTER(LoopEndAtFinishBreakEvent) {}
VELK_REGISTER(LoopEndIfUnderVerticalVelocityEvent) {}
VELK_REGISTER(TransitionToStepAttackEvent) {}
VELK_REGISTER(ChangeSequenceSpeedEvent) {}
VELK_REGISTER(UpdateSequenceSpeedEvent) {}
VELK_REGISTER(ChangeSequenceAtGroundEvent) {}

MotionKey ParseMotionName(const std::string& name, const SequenceEvent& event) {
    // The name is resolved through the reflected members of MotionKey, so a key added to the enum
    // needs no change here. The times in the error line tell apart events of one type in the same
    // sequence.
    if (const TypeInfo& type = TypeOf<MotionKey>(); const EnumMember* member = type.FindMember(name))
        return static_cast<MotionKey>(member->Number);
    EngineLog::Error(Format("{0} [{1}, {2}]: \"{3}\" names no motion", event.GetTypeInfo().Name(), event.GetBeginTime(),
                            event.GetEndTime(), name));
    return MotionKey::None;
}

// The transition flags.

void TransitionToAttackEvent::Set(bool value) const {
    if (const Handle<Character> character = GetCharacter())
        character->canTransitionToNextAttack = value;
}

void TransitionToSkillEvent::Set(bool value) const {
    if (const Handle<Character> character = GetCharacter())
        character->canTransitionToNextSkillAttack = value;
}

void TransitionToSameSkillEvent::Set(bool value) const {
    if (const Handle<Character> character = GetCharacter())
        character->canTransitionToNextSameDirectionFlickSkillAttack = value;
}

void CancelToMoveEvent::Set(bool value) const {
    if (const Handle<Character> character = GetCharacter())
        character->canTransitionToMove = value;
}

// A flag of its own, apart from canTransitionToNextAttack, so that the input window and the
// transition window can open and close at different times.
void InputtableAttackEvent::Set(bool value) const {
    if (const Handle<Character> character = GetCharacter())
        character->canPrecedeAttackInput = value;
}

void CancelToAvoidEvent::Set(bool value) const {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<Step> step = character ? character->Optional().Step.Module() : nullptr)
        step->CanTransitionToAvoid = value;
}

void InputtableAvoidEvent::Set(bool value) const {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<Step> step = character ? character->Optional().Step.Module() : nullptr)
        step->CanPrecedeAvoidInput = value;
}

void TransitionToExSkillEvent::Set(bool value) const {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<ExtremeSkill> skill = character ? character->Optional().ExtremeSkill.Module() : nullptr)
        skill->CanTransitionToExSkill = value;
}

// Loop ends.

void LoopEndAtTimeEvent::Set(bool value) const {
    const Handle<Character> character = GetCharacter();
    // The conditional serves only to choose the call. Neither call names the event, so the handle
    // cannot tell two overlapping windows apart by their arguments.
    if (const Ptr<LoopEndHandle> handle = character ? character->GetLoopEndHandle() : nullptr)
        value ? handle->SetTime(m_Time) : handle->UnsetTime();
}

void LoopEndAtGroundEvent::Set(bool value) const {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<LoopEndHandle> handle = character ? character->GetLoopEndHandle() : nullptr)
        value ? handle->SetOnGrounded() : handle->UnsetOnGrounded();
}

void LoopEndAtContactEvent::Set(bool value) const {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<LoopEndHandle> handle = character ? character->GetLoopEndHandle() : nullptr)
        value ? handle->SetOnContact() : handle->UnsetOnContact();
}

void LoopEndAtLostTargetEvent::Set(bool value) const {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<LoopEndHandle> handle = character ? character->GetLoopEndHandle() : nullptr)
        value ? handle->SetLostTarget() : handle->UnsetLostTarget();
}

void LoopEndAtHitAttackEvent::Initalize() {
    Ptr<IdentifiedAttackHitHandler> handler;
    // A handler that is already there is kept, along with whatever has been registered with it.
    if (!TryGetModule(handler))
        AttachModule(Make<IdentifiedAttackHitHandler>());
}

void LoopEndAtHitAttackEvent::Begin() {
    Ptr<IdentifiedAttackHitHandler> handler;
    // The hit event is a reference that may be unset, and then the window does nothing.
    if (m_HitEvent && GetCharacter() && TryGetModule(handler))
        handler->RegisterLoopEndHandleEvent(*m_HitEvent);
}

void LoopEndAtHitAttackEvent::End() {
    Ptr<IdentifiedAttackHitHandler> handler;
    // The same checks and the same reference as in Begin, so what was registered is what gets
    // withdrawn. The handler itself stays attached.
    if (m_HitEvent && GetCharacter() && TryGetModule(handler))
        handler->UnregisterLoopEndHandleEvent(*m_HitEvent);
}

void LoopEndAtFinishBreakEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    const Ptr<BreakModule> breakModule = character->Optional().Break.Module();
    // The command covers both a character without the module and one whose break is already over.
    // Waiting for the end of a break would leave the loop running in those cases.
    if (breakModule && breakModule->IsBreaking())
        breakModule->SetLoopEndOnBreakEnd();
    else
        character->EnqueueCommand(LoopEndCommand::Instance());
}

void LoopEndIfUnderVerticalVelocityEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    // Compared once, at Begin, and strictly: with m_Speed = -5, a vertical velocity of -6 ends the
    // loop, while -5 or 3 does not. A character that speeds up later is not noticed. A positive
    // m_Speed also matches one at rest.
    if (character && character->Physics() && character->Physics()->Velocity().y < m_Speed)
        character->EnqueueCommand(LoopEndCommand::Instance());
}

// Speeds and steps.

void TransitionToStepAttackEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    // The checker gets a length, not an end time, so the event has no End of its own. Times of 1.0
    // and 1.5 give 0.5; a reversed pair gives 0 instead of a negative length.
    if (const Ptr<Step> step = character ? character->Optional().Step.Module() : nullptr)
        step->SetActiveJustStepChecker(std::max(0.0f, m_EndTime - m_BeginTime));
}

void ChangeSequenceSpeedEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<Speed> speed = character ? character->GetSpeed() : nullptr)
        speed->SetBaseSequenceSpeed(m_TimeScale);
}

void ChangeSequenceSpeedEvent::End() {
    const Handle<Character> character = GetCharacter();
    // Resets the base instead of restoring the value found at Begin. With an outer window at 0.5
    // and an inner one at 2, the end of the inner one leaves 1 for the rest of the outer.
    if (const Ptr<Speed> speed = character ? character->GetSpeed() : nullptr)
        speed->ResetBaseSequenceSpeed();
}

void UpdateSequenceSpeedEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character || !character->GetSequencePlayer())
        return;
    // The move speed wins when both flags are set, and with neither the speed is left alone. The
    // event reads the value once, at Begin.
    if (m_ApplyMoveSpeed)
        character->GetSequencePlayer()->UpdateSpeed(character->GetMoveSpeed());
    else if (m_ApplyAttackSpeed)
        character->GetSequencePlayer()->UpdateSpeed(character->GetAttackSpeed());
}

void UpdateSequenceSpeedEvent::End() {
    const Handle<Character> character = GetCharacter();
    // Runs whichever flag is set, even with neither. The base speed is read now, not remembered
    // from Begin.
    if (character && character->GetSequencePlayer())
        character->GetSequencePlayer()->UpdateSpeed(character->GetBaseAnimationSpeed());
}

// Landing.

PropertyId ChangeSequenceAtGroundEvent::CallbackName() {
    // Built on first use, so it does not depend on the order in which globals of other source
    // files are initialised. Begin and End must use this same id to reach the same value.
    static const PropertyId name("ChangeSequenceAtGroundEventEvent.Callback");
    return name;
}

namespace {

/// The landing callback of one player: it plays the key, and stays until the event's end takes it away.
struct LandingCallback final : Object {
    // Wrapped in an object so that it can be stored as a sequence value and found again by End.
    Subscription subscription;
};

// Shared by the immediate and the landing path, so both start the motion with the same arguments.
void PlayAtGround(const Handle<Character>& character, MotionKey key) {
    character->PlayAnimation(key, -1, 0, /*immediate=*/false, 0, nullptr, nullptr);
}

} // namespace

void ChangeSequenceAtGroundEvent::Initalize() {
    // Parsed ahead of Begin, so a wrong name is reported here and not at each landing.
    m_Key = ParseMotionName(m_MotionName, *this);
}

void ChangeSequenceAtGroundEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    const Ptr<CharacterPhysics> physics = character ? character->Physics() : nullptr;
    if (!physics)
        return;
    // Checked before subscribing, since a character that already stands may not land again within
    // the window. Nothing is stored on this path.
    if (physics->IsGrounded) {
        PlayAtGround(character, m_Key);
        return;
    }
    const auto callback = Make<LandingCallback>();
    // The key is copied into the callback, which therefore does not reach back into the event when
    // the landing comes.
    callback->subscription =
        physics->onGrounded.Subscribe(character, [character, key = m_Key] { PlayAtGround(character, key); });
    SetValue(CallbackName(), callback);
}

void ChangeSequenceAtGroundEvent::End() {
    Ptr<LandingCallback> callback;
    // Finding nothing is normal: Begin stores no callback when the character stands on the ground
    // or has no physics. A second End also returns here, because the first removed the value.
    if (!TryResolve(CallbackName(), callback))
        return;
    // Disposed explicitly, so that a landing after the window no longer plays the motion, whoever
    // else may still hold the callback object.
    if (callback)
        callback->subscription.Dispose();
    RemoveValue(CallbackName());
}

} // namespace Velk
