/*
 * Sorts the objects a character enters into those run at once, those that run until it leaves,
 * those that wait for a tap and those to try again. OnEnterObject and Update both go through
 * TryObject, which starts an object or files it for a tap, and OnExitObject undoes what still
 * stands. CanInteract and Interact look only at the ready object, which AddTapObject and
 * RemoveTapObject pick from the tap list. Starts and ends go out as commands queued on the object
 * itself.
 */
#include "actors/movement/ObjectInteraction.h"

#include "actors/character/Character.h"
#include "ingame/gimmicks/InteractiveObject.h"

namespace Velk {

ObjectInteraction::ObjectInteraction() = default;
ObjectInteraction::~ObjectInteraction() = default;

void ObjectInteraction::OnAttach(Character& character) {
    m_Character = &character;
    UpdateDormancy();
}

// Has to follow any change to waitObjects: a filled list with a dormant tick would not be tried
// again.
void ObjectInteraction::UpdateDormancy() {
    if (m_Character)
        m_Character->SetTickDormant(*this, waitObjects.empty());
}

void ObjectInteraction::OnEnterObject(const Handle<InteractiveObject>& object) {
    if (!object || !m_Character)
        return;
    // TryObject comes first because it also starts the object; only one it turns down is queued,
    // and no more than once.
    if (!TryObject(object) && std::find(waitObjects.begin(), waitObjects.end(), object) == waitObjects.end()) {
        waitObjects.push_back(object);
        UpdateDormancy();
    }
}

bool ObjectInteraction::TryObject(const Handle<InteractiveObject>& object) {
    if (!object->CanInteractCharacter(m_Character->GroupType()))
        return false;
    switch (object->InteractType()) {
    case InteractType::Contact: {
        const Handle<ContactInteractionObject> contact = object.As<ContactInteractionObject>();
        if (!contact || !contact->CanInteractByParam(m_Character))
            return false;
        contact->EnqueueCommand(contact->CreateInteractCommand(m_Character));
        return true;
    }
    case InteractType::ContactWhile: {
        const Handle<ContactWhileInteractionObject> lasting = object.As<ContactWhileInteractionObject>();
        if (!lasting || !lasting->CanInteractByParam(m_Character))
            return false;
        // Remembered before the begin command is queued, so that leaving finds it here and queues
        // the matching end.
        m_InteractingObjects.push_back(lasting);
        lasting->EnqueueCommand(lasting->CreateBeginInteractionCommand(m_Character));
        return true;
    }
    case InteractType::Tap: {
        const Handle<ContactOrTapInteractionObject> tap = object.As<ContactOrTapInteractionObject>();
        if (!tap || !tap->CanInteractByParam(m_Character))
            return false;
        AddTapObject(tap);
        return true;
    }
    // Nothing starts here for an attack object; it counts as not taken, so OnEnterObject puts it
    // among the waiting.
    case InteractType::Attack:
        break;
    }
    return false;
}

void ObjectInteraction::AddTapObject(const Handle<ContactOrTapInteractionObject>& object) {
    // From the body: as a target the character may stand where a decoy stands.
    const float sqrDistance =
        (object->GetTransform()->Position() - m_Character->RootTransform()->Position()).SqrMagnitude();
    // Dead entries go before the search, since erasing afterwards would invalidate the position
    // found.
    std::erase_if(m_TapObjects, [](const TapObjectDistance& entry) { return !entry.obj; });
    // Keeps the list sorted by distance, with a tie going behind the older entry: a new 4 among 1,
    // 4 and 9 lands just before the 9. In an empty list the position is also the beginning, so the
    // object becomes ready at once.
    const auto farther = std::find_if(m_TapObjects.begin(), m_TapObjects.end(),
                                      [sqrDistance](const auto& entry) { return entry.sqrDistance > sqrDistance; });
    const bool first = farther == m_TapObjects.begin();
    m_TapObjects.insert(farther, {object, sqrDistance});
    if (first)
        m_ReadyToInteractObject = object;
}

void ObjectInteraction::OnExitObject(const Handle<InteractiveObject>& object) {
    if (!object)
        return;
    if (std::erase(waitObjects, object) > 0)
        UpdateDormancy();
    RemoveTapObject(object);
    const auto running = std::find(m_InteractingObjects.begin(), m_InteractingObjects.end(), object);
    if (running != m_InteractingObjects.end()) {
        // A copy of the handle, because the erase below invalidates the iterator and the end
        // command still needs the object.
        const Handle<ContactWhileInteractionObject> lasting = *running;
        m_InteractingObjects.erase(running);
        if (lasting && m_Character)
            lasting->EnqueueCommand(lasting->CreateEndInteractionCommand(m_Character));
    }
}

void ObjectInteraction::RemoveTapObject(const Handle<InteractiveObject>& object) {
    if (m_ReadyToInteractObject && m_ReadyToInteractObject == object) {
        if (!m_TapObjects.empty())
            m_TapObjects.erase(m_TapObjects.begin());
        // The next in the list takes over by its distance on entry, which is not measured again:
        // when the first of 1, 4 and 9 leaves, the one entered at 4 becomes ready.
        m_ReadyToInteractObject = m_TapObjects.empty() ? nullptr : m_TapObjects.front().obj;
        return;
    }
    std::erase_if(m_TapObjects, [&object](const TapObjectDistance& entry) { return entry.obj == object; });
}

bool ObjectInteraction::CanInteract() const {
    if (!IsActive() || !m_ReadyToInteractObject || !m_Character)
        return false;
    return m_ReadyToInteractObject->CanInteractCharacter(m_Character->GroupType()) &&
           m_ReadyToInteractObject->CanInteractByParam(m_Character);
}

bool ObjectInteraction::CanInteract(bool floorWarpOnly, bool exceptFloorWarp) const {
    // Also makes sure that there is a ready object for the floor-warp question below. With both
    // flags set the answer is false for any object.
    if (!CanInteract())
        return false;
    const bool floorWarp = m_ReadyToInteractObject->IsDungeonFloorWarp();
    return (!floorWarpOnly || floorWarp) && (!exceptFloorWarp || !floorWarp);
}

void ObjectInteraction::Interact() {
    const Handle<ContactOrTapInteractionObject> ready = m_ReadyToInteractObject;
    if (!ready || !m_Character)
        return;
    if (!ready->RequireConfirmationToInteract()) {
        ready->EnqueueCommand(ready->CreateInteractCommand(m_Character));
        return;
    }
    const Handle<Character> character = m_Character;
    // The answer may come later, so the lambda holds its own handles instead of `this` and tests
    // both again: the object or the character may be gone by then, and another object may be
    // ready.
    ready->Confirm([ready, character](bool consent) {
        if (consent && ready && character)
            ready->EnqueueCommand(ready->CreateInteractCommand(character));
    });
}

void ObjectInteraction::ExitAllObjects() {
    m_ReadyToInteractObject = nullptr;
    m_TapObjects.clear();
    waitObjects.clear();
    UpdateDormancy();
    // The list is emptied before the loop, which then walks a local copy that no change to the
    // member can disturb.
    const std::vector<Handle<ContactWhileInteractionObject>> running = std::exchange(m_InteractingObjects, {});
    for (const Handle<ContactWhileInteractionObject>& lasting : running)
        if (lasting && m_Character)
            lasting->EnqueueCommand(lasting->CreateEndInteractionCommand(m_Character));
}

void ObjectInteraction::WalkAllInteractiveObjects(
    const std::function<void(const Handle<InteractiveObject>&)>& callback) const {
    for (const TapObjectDistance& entry : m_TapObjects)
        if (entry.obj)
            callback(entry.obj);
    for (const Handle<ContactWhileInteractionObject>& lasting : m_InteractingObjects)
        if (lasting)
            callback(lasting);
}

void ObjectInteraction::Update() {
    if (waitObjects.empty() || !m_Character)
        return;
    // Objects that are gone and those that start now both leave the list. TryObject runs inside
    // the erase, so it must not touch waitObjects itself.
    std::erase_if(waitObjects,
                  [this](const Handle<InteractiveObject>& object) { return !object || TryObject(object); });
    UpdateDormancy();
}

} // namespace Velk
