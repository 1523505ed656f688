#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

class ContactOrTapInteractionObject;
class ContactWhileInteractionObject;
class InteractiveObject;

/// The interactive map objects around a character: the gimmicks' trigger volumes tell it which it entered, and it
/// runs contact interactions at once, keeps contact-while ones going until it leaves, and offers the nearest tap
/// object (by its distance on entry) to a tap. Objects whose conditions fail on entry are tried again every tick.
class ObjectInteraction : public CharacterModule, public ITickModule {
public:
    struct TapObjectDistance {
        Handle<ContactOrTapInteractionObject> obj;
        float sqrDistance = 0;
    };

    ObjectInteraction();
    ~ObjectInteraction() override;

    void OnEnterObject(const Handle<InteractiveObject>& object);
    void OnExitObject(const Handle<InteractiveObject>& object);
    /// The module is on and the ready object takes the character now.
    bool CanInteract() const;
    /// The same, limited to a dungeon floor warp or to any other object.
    bool CanInteract(bool floorWarpOnly, bool exceptFloorWarp) const;
    /// Uses the ready object, after its confirmation when it asks for one.
    void Interact();
    /// Forgets every object and ends the running contact-while interactions, as a unit changing in does.
    void ExitAllObjects();
    /// Tap objects first, then the running contact-while objects.
    void WalkAllInteractiveObjects(const std::function<void(const Handle<InteractiveObject>&)>& callback) const;
    const Handle<ContactOrTapInteractionObject>& ReadyToInteractObject() const { return m_ReadyToInteractObject; }
    std::size_t WaitingCount() const { return waitObjects.size(); }

    void Update() override;

protected:
    void OnAttach(Character& character) override;

private:
    /// Starts what the object does for the character; false while its conditions fail.
    bool TryObject(const Handle<InteractiveObject>& object);
    void AddTapObject(const Handle<ContactOrTapInteractionObject>& object);
    void RemoveTapObject(const Handle<InteractiveObject>& object);
    /// The tick only tries the waiting objects again: it lies dormant while none waits.
    void UpdateDormancy();

    Handle<Character> m_Character;
    Handle<ContactOrTapInteractionObject> m_ReadyToInteractObject;
    std::vector<TapObjectDistance> m_TapObjects;
    std::vector<Handle<ContactWhileInteractionObject>> m_InteractingObjects;
    std::vector<Handle<InteractiveObject>> waitObjects;
};

} // namespace Velk
