/*
 * Turns events of the character and its sequence player into a call of LoopEnd. Each wait lives as
 * long as its subscription member, so assigning an empty one cancels it. A callback drops its own
 * wait before ending the loop, so it fires once per Set call and leaves the other conditions
 * alone.
 */
#include "actors/character/LoopEndHandle.h"

#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/targeting/Targeting.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

void LoopEndHandle::End() {
    if (m_Character)
        m_Character->LoopEnd();
}

void LoopEndHandle::SetOnGrounded() {
    if (!m_Character)
        return;
    m_OnGrounded = m_Character->Physics()->onGrounded.Subscribe(this, [this] {
        UnsetOnGrounded();
        End();
    });
    // A character that already stands may raise no landing, so a countdown runs beside the
    // subscription. With steps of 0.1 s it ends the loop at the second; if the character is in the
    // air then, the next landing or grounded step does it.
    if (!m_Character->IsGrounded())
        return;
    m_UngroundWaitLimit = UNGROUND_WAIT_LIMIT;
    m_GroundedForward = m_Character->GetSequencePlayer()->onForward.Subscribe(this, [this](MotionKey, float seconds) {
        m_UngroundWaitLimit -= seconds;
        if (m_UngroundWaitLimit <= 0 && m_Character && m_Character->IsGrounded()) {
            UnsetOnGrounded();
            End();
        }
    });
}

void LoopEndHandle::UnsetOnGrounded() {
    m_OnGrounded = {};
    m_GroundedForward = {};
}

void LoopEndHandle::SetOnContact() {
    if (!m_Character)
        return;
    m_OnContact = m_Character->onContactCharacter.Subscribe(this, [this](const Handle<Character>&) {
        UnsetOnContact();
        End();
    });
}

void LoopEndHandle::UnsetOnContact() {
    m_OnContact = {};
}

void LoopEndHandle::SetLostTarget() {
    if (!m_Character)
        return;
    m_LostTargetForward = m_Character->GetSequencePlayer()->onForward.Subscribe(this, [this](MotionKey, float) {
        // Any object that can still be targeted keeps the loop, a decoy or a gimmick as much as a character.
        const ITargetable* target = m_Character ? m_Character->GetTargeting()->TargetObject() : nullptr;
        if (target && target->CanTarget())
            return;
        UnsetLostTarget();
        End();
    });
}

void LoopEndHandle::UnsetLostTarget() {
    m_LostTargetForward = {};
}

void LoopEndHandle::SetTime(float seconds) {
    // Only a positive rest counts as running, which is why UnsetTime leaves -1. A time of 0 or
    // less ends the loop at the next forward step.
    if (!m_Character || m_LoopEndTimeLeft > 0)
        return;
    m_LoopEndTimeLeft = seconds;
    m_TimeForward = m_Character->GetSequencePlayer()->onForward.Subscribe(this, [this](MotionKey, float advanced) {
        m_LoopEndTimeLeft -= advanced;
        if (m_LoopEndTimeLeft <= 0) {
            UnsetTime();
            End();
        }
    });
    // The next motion removes the timed end.
    m_TimeSequenceChange = m_Character->onChangeCurrentSequence.Subscribe(this, [this] { UnsetTime(); });
}

void LoopEndHandle::UnsetTime() {
    m_TimeForward = {};
    m_TimeSequenceChange = {};
    m_LoopEndTimeLeft = -1;
}

} // namespace Velk
