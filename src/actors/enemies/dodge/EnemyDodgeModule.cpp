/*
 * Gives an enemy in the air a chance to dodge out of its fall. ReserveDodgeEvent makes sure the
 * character has the module and then asks for a dodge; a lucky draw switches the module on. Being
 * active is the reservation itself: Update uses it up when the enemy starts to fall, and
 * OnGrounded drops it.
 */
#include "actors/enemies/dodge/EnemyDodgeModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "combat/damage/Blow.h"
#include "combat/damage/BreakModule.h"
#include "engine/core/random/Random.h"

namespace Velk {

VELK_REGISTER(ReserveDodgeEvent) {}

void EnemyDodgeModule::OnAttach(Character& character) {
    m_Character = &character;
    character.onGrounded.Add(this, &EnemyDodgeModule::OnGrounded);
}

void EnemyDodgeModule::OnDetach() {
    if (m_Character) {
        m_Character->onGrounded.Remove(this, &EnemyDodgeModule::OnGrounded);
    }
    m_Character = nullptr;
}

void EnemyDodgeModule::ReservedDodge(float dodgeProbability) {
    // A probability of 0.3 arms the dodge on a draw of 0.3 or less. A failed draw leaves an
    // earlier reservation in place.
    if (dodgeProbability >= Engine::Random::Value()) {
        SetActive(true);
    }
}

void EnemyDodgeModule::OnGrounded() {
    if (IsActive()) {
        SetActive(false);
    }
}

void EnemyDodgeModule::Update() {
    if (!m_Character) {
        return;
    }
    const Ptr<CharacterPhysics> physics = m_Character->Physics();
    const Ptr<BreakModule>& breakModule = m_Character->Optional().Break.Module();
    const bool isBreaking = breakModule && breakModule->IsBreaking();
    // The dodge waits while the enemy rises or hangs at a vertical speed of exactly 0. A break
    // only delays it: the module stays active and tries again on the next update.
    if (!physics || physics->VerticalVelocity() >= 0 || isBreaking) {
        return;
    }
    m_Character->EnqueueCommand(Make<ActionCommand>(MotionKey::Dodge, 0, false));
    m_Character->Optional().Blow.SetActiveIfAttached(false);
    // One reservation gives one dodge; without this a new command would be queued on every falling
    // frame.
    SetActive(false);
}

void ReserveDodgeEvent::Initalize() {
    const Handle<Character> character = GetCharacter();
    // Several events on one character share a single module, the one that Begin later looks up.
    if (character && !character->HasModule<EnemyDodgeModule>()) {
        character->AttachModule(Make<EnemyDodgeModule>());
    }
}

void ReserveDodgeEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<EnemyDodgeModule> dodge = character ? character->GetModule<EnemyDodgeModule>() : nullptr) {
        dodge->ReservedDodge(m_DodgeProbability);
    }
}

} // namespace Velk
