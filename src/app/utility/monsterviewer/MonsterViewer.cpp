/*
 * Hands a character to its controllers, copies its local transform to and from Param, and destroys
 * its object at the end.
 */
#include "app/utility/monsterviewer/MonsterViewer.h"

#include "actors/character/Character.h"

namespace Velk::Debugs {

void MonsterController::SetCharacter(Handle<Velk::Character> character) {
    // Stored before the hook runs, since overrides read Character.
    Character = std::move(character);
    OnSetCharacter();
}

void MonsterTransformController::SetParameterFromInstance() {
    const Handle<Transform> transform = Character->GetTransform();
    Param = {transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale()};
}

void MonsterTransformController::Apply() {
    const Handle<Transform> transform = Character->GetTransform();
    transform->SetLocalPosition(Param.Position);
    transform->SetLocalRotation(Param.Rotation);
    transform->SetLocalScale(Param.Scale);
}

void MonsterViewer::Dispose() {
    // The character may already be gone, or never have been set.
    if (Character)
        Destroy(Character->GetSceneObject());
}

} // namespace Velk::Debugs
