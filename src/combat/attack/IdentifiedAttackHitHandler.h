/*
 * Declares the module that pairs sequence events with their attack volumes and ends the owner's
 * loop on a hit by a registered one.
 */
#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/physics/Collider.h"

namespace Velk {

class AttackCollider;
class SequenceEvent;

/// Ends its character's looping motion when a chosen attack event's volume hits a character.
class IdentifiedAttackHitHandler final : public CharacterModule {
public:
    void OnAddCollider(const SequenceEvent* event, Handle<AttackCollider> volume);
    void OnRemoveCollider(const SequenceEvent* event);
    void RegisterLoopEndHandleEvent(const SequenceEvent& event);
    void UnregisterLoopEndHandleEvent(const SequenceEvent& event);
    bool IsRegistered(const SequenceEvent& event) const {
        return std::ranges::find(m_RegisteredHandlers, &event) != m_RegisteredHandlers.end();
    }
    void OnHitCollider(Handle<Collider> collider);

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnReset() override;

private:
    Handle<Character> m_Character;
    // Keyed by the event's address, so two events with equal contents are still separate entries.
    // The pointers are compared and not dereferenced here, and an entry may carry an empty volume
    // handle, which is checked before use.
    std::vector<std::pair<const SequenceEvent*, Handle<AttackCollider>>> m_EventToCollider;
    std::vector<const SequenceEvent*> m_RegisteredHandlers;
    Subscription m_AddSubscription;
    Subscription m_RemoveSubscription;
};

} // namespace Velk
