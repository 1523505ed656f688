/*
 * Links attack volumes to gimmicks in two steps: `CreateHitInfo` filters the collider by
 * interaction type and character group and stores the gimmick as the hit's identity, then `OnHit`
 * takes it back from there, asks the gimmick itself and queues the command.
 */
#include "ingame/gimmicks/InteractiveObjectHitHandler.h"

#include "actors/character/Character.h"
#include "combat/attack/AttackCollider.h"
#include "ingame/gimmicks/InteractiveObject.h"

namespace Velk {

void InteractiveObjectHitHandler::Initialize(const Handle<Character>& character) {
    m_Character = character;
    // A null character leaves the group as it was, which is Player on a new handler.
    if (character)
        m_CharacterGroup = character->GroupType();
}

HitInfo InteractiveObjectHitHandler::CreateHitInfo(const Handle<Collider>& other) {
    if (!other)
        return HitInfo::Invalid();
    const Handle<InteractiveObject> object =
        other->GetSceneObject()->GetComponentInParent<InteractiveObject>(Inactive::Include);
    if (!object || object->InteractType() != InteractType::Attack ||
        !InteractCharacterGroupTypeExtensions::CanInteract(object->InteractCharacterGroupType(), m_CharacterGroup))
        return HitInfo::Invalid();
    const Ptr<Object> identity = object.Pin();
    return {Ptr<IHitHandler>(this), other, identity, identity};
}

void InteractiveObjectHitHandler::OnHit(const HitInfo& hitInfo, AttackCollider& collider) {
    // The identity is held as a plain `Object`, so the cast recovers the gimmick and gives null
    // for anything that is not an `AttackInteractionObject`.
    auto* object = dynamic_cast<AttackInteractionObject*>(hitInfo.IdentityObject.Get());
    if (object && object->CanInteractByParam(collider.GetAttackData(), m_CharacterGroup))
        object->EnqueueCommand(object->CreateInteractCommand(collider.GetAttackData()));
}

} // namespace Velk
