/*
 * Joins two facts that can arrive in either order: the attack volume that belongs to a sequence
 * event, and the request to end the character's loop when that volume hits. OnAddCollider and
 * RegisterLoopEndHandleEvent each record their half and look for the other in the shared lists, so
 * whichever comes second hooks OnHitCollider to the volume. A hit on a character then calls
 * LoopEnd on the owner.
 */
#include "combat/attack/IdentifiedAttackHitHandler.h"

#include "actors/character/Character.h"
#include "combat/attack/AttackCollision.h"

namespace Velk {

void IdentifiedAttackHitHandler::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    if (const Ptr<AttackCollision> collision = character.GetAttackCollision()) {
        m_AddSubscription = collision->OnAddCollider.Subscribe(this, &IdentifiedAttackHitHandler::OnAddCollider);
        m_RemoveSubscription =
            collision->OnRemoveCollider.Subscribe(this, &IdentifiedAttackHitHandler::OnRemoveCollider);
    }
}

void IdentifiedAttackHitHandler::OnDetach() {
    m_AddSubscription.Dispose();
    m_RemoveSubscription.Dispose();
}

void IdentifiedAttackHitHandler::OnAddCollider(const SequenceEvent* event, Handle<AttackCollider> volume) {
    // An event has at most one entry, so a new volume for a known event replaces the old pair
    // instead of leaving two.
    std::erase_if(m_EventToCollider, [&](const auto& entry) { return entry.first == event; });
    m_EventToCollider.emplace_back(event, volume);
    if (std::ranges::find(m_RegisteredHandlers, event) != m_RegisteredHandlers.end() && volume)
        volume->onHit.Add(this, &IdentifiedAttackHitHandler::OnHitCollider);
}

void IdentifiedAttackHitHandler::OnRemoveCollider(const SequenceEvent* event) {
    std::erase_if(m_EventToCollider, [&](const auto& entry) { return entry.first == event; });
}

void IdentifiedAttackHitHandler::RegisterLoopEndHandleEvent(const SequenceEvent& event) {
    for (const auto& [key, volume] : m_EventToCollider) {
        if (key == &event && volume)
            volume->onHit.Add(this, &IdentifiedAttackHitHandler::OnHitCollider);
    }
    if (std::ranges::find(m_RegisteredHandlers, &event) == m_RegisteredHandlers.end())
        m_RegisteredHandlers.push_back(&event);
}

void IdentifiedAttackHitHandler::UnregisterLoopEndHandleEvent(const SequenceEvent& event) {
    std::erase(m_RegisteredHandlers, &event);
}

void IdentifiedAttackHitHandler::OnHitCollider(Handle<Collider> collider) {
    // A collider with no Character on its object or above it leaves the loop running.
    if (collider && collider->GetSceneObject()->GetComponentInParent<Character>(Inactive::Include) && m_Character)
        m_Character->LoopEnd();
}

void IdentifiedAttackHitHandler::OnReset() {
    m_EventToCollider.clear();
    m_RegisteredHandlers.clear();
}

} // namespace Velk
